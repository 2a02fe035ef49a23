#pragma once

#include <optional>
#include <string>

namespace hall {

/// The ways out of the game. In child mode, callers pass the parental gate first.
class OpenWebPage {
public:
    static OpenWebPage& instance();

    /// Hands the address to the browser or the store. Without one nothing happens.
    void OpenPage(const std::optional<std::string>& url) const;
    /// The game's own page in the app store.
    void OpenEvaluationAppstore() const;
    void OpenPrivacyPolicy() const;
    void OpenServiceTerms() const;
};

}  // namespace hall
