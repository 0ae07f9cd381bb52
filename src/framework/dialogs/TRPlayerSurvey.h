#pragma once

#include "framework/dialogs/TRModalDialog.h"
#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

/// Asks the player's gender or age, and reports the answer as an analytics event. An answered question is not asked
/// again; one that the back key dismisses is, and its callback does not run.
class TRPlayerSurvey final : public KSLayer {
public:
    enum class TRSurveyType { Gender = 1, AgeGirls, AgeKids };
    using Done = std::function<void()>;

    TRPlayerSurvey(TRSurveyType type, KSLayerJson& layout, Done onDone);

    /// For a question that has been answered, the callback runs at once. A null parent means the running scene.
    static void showGenderDialog(Done onDone, Node* parent, int zOrder)
    {
        ask(TRSurveyType::Gender, std::move(onDone), parent, zOrder);
    }
    static void showAgeDialogGirls(Done onDone, Node* parent, int zOrder)
    {
        ask(TRSurveyType::AgeGirls, std::move(onDone), parent, zOrder);
    }
    static void showAgeDialogKids(Done onDone, Node* parent, int zOrder)
    {
        ask(TRSurveyType::AgeKids, std::move(onDone), parent, zOrder);
    }
    /// Asks, whether it has been answered or not.
    static void showDialog(TRSurveyType type, Done onDone, Node* parent, int zOrder);

    void show() { m_dialog->show(TRModalDialogAnimationType::Ease); }
    void closeMe();

private:
    static void ask(TRSurveyType type, Done onDone, Node* parent, int zOrder);
    void initGender();
    void initAge();
    void onClick(const std::string& name, std::function<void()> handler);
    void typeDigit(int digit);
    void showAge(std::string text);
    void submitAge();
    void report(const std::string& subject, const std::string& answer);

    TRSurveyType m_type;
    KSLayerJson& m_layout;
    Done m_onDone;
    /// The dialog leaves when it has closed.
    WeakPtr<TRModalDialog> m_dialog;
    std::string m_age;
};

}  // namespace tavro
