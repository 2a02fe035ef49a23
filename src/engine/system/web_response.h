#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace hall {

/// When a GET gives up.
struct WebLimits {
    float seconds = 20;      ///< Real time, for the whole request.
    size_t bytes = 8 << 20;  ///< Of the body.
};

/// The outcome of a GET.
struct WebResponse {
    std::string error;                           ///< Empty on success. A status of 400 or above is an error.
    int status = 0;                              ///< The HTTP status; 0 for a local file, or when no server answered.
    std::string body;                            ///< Empty after an error.
    std::map<std::string, std::string> headers;  ///< Of the last answer after redirects; names in lower case.

    bool Ok() const { return error.empty(); }
    /// The header of that name, in any case; empty when it was not sent.
    std::string Header(std::string_view name) const;
    void SetHeader(std::string_view name, std::string_view value);
};

}  // namespace hall
