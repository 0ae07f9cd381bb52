#pragma once

#include "desktop/Cover.h"

namespace tavro {

/// A message on a panel, with a picture on top for those who cannot read, and a row of buttons.
class MessageBox final : public Cover {
public:
    /// The back key's answer.
    static constexpr int Dismissed = -1;

    enum class Emblem { Notice, Goodbye, Picture };

    struct Content {
        Emblem emblem = Emblem::Notice;
        std::string title;
        std::string message;
        /// Small print, such as a path.
        std::string detail;
        /// A question has a cross and a tick. Otherwise there is a button for each caption, or a tick alone.
        bool isQuestion = false;
        std::vector<std::string> captions;
    };
    /// Receives the number of the button, from 0 at the left.
    using Callback = std::function<void(int)>;

    explicit MessageBox(const Content& content, Callback onAnswer = {});

    /// A path of thousands of letters would fill the box, so its middle gives way to an ellipsis, cut between
    /// characters.
    static std::string shortened(const std::string& path);

    void goBack() override { choose(Dismissed); }

private:
    void addButtons(Node& panel, const Content& content);
    void choose(int button);

    Callback m_onAnswer;
};

}  // namespace tavro
