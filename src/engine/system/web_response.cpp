/*
 * Keeps headers under lower-cased names, so "Content-Length" and "content-length" share one entry
 * and a repeated name keeps its last value.
 */
#include "engine/system/web_response.h"

#include "engine/core/text.h"

namespace hall {

std::string WebResponse::Header(std::string_view name) const {
    const auto found = headers.find(ToLower(name));
    return found == headers.end() ? std::string() : found->second;
}

void WebResponse::SetHeader(std::string_view name, std::string_view value) { headers[ToLower(name)] = value; }

}  // namespace hall
