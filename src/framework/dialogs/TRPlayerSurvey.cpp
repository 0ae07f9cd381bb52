#include "framework/dialogs/TRPlayerSurvey.h"

#include "data/GameUtil.h"
#include "engine/files/Language.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "helpers/LayoutPlay.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {

using Type = TRPlayerSurvey::TRSurveyType;

constexpr std::uint8_t MaskOpacity = 72;
constexpr std::size_t MostDigits = 2;
constexpr float AgeFontSize = 40;

const char* getLayoutFile(Type type)
{
    if (type == Type::Gender)
        return "survey/GenderSurvey.json";
    return type == Type::AgeGirls ? "survey/AgeSurveyGirls.json" : "survey/AgeSurveyKids.json";
}

const char* getAnsweredKey(Type type)
{
    return type == Type::Gender ? "playerSurveyGender" : "playerSurveyAge";
}

}  // namespace

TRPlayerSurvey::TRPlayerSurvey(TRSurveyType type, KSLayerJson& layout, Done onDone)
    : m_type(type), m_layout(layout), m_onDone(std::move(onDone))
{
    type == Type::Gender ? initGender() : initAge();
    const auto dialog = TRModalDialog::create(&layout, true);
    dialog->setMaskOpacity(MaskOpacity);
    addChild(dialog);
    m_dialog = dialog;
}

void TRPlayerSurvey::ask(TRSurveyType type, Done onDone, Node* parent, int zOrder)
{
    if (!GameUtil::getXmlBool(getAnsweredKey(type)))
        showDialog(type, std::move(onDone), parent, zOrder);
    else if (onDone)
        onDone();
}

void TRPlayerSurvey::showDialog(TRSurveyType type, Done onDone, Node* parent, int zOrder)
{
    const auto layout = createCenteredLayout(getLayoutFile(type), View::instance().getWindowSize().center());
    if (!layout)
        return;

    const auto survey = makeRef<TRPlayerSurvey>(type, *layout, std::move(onDone));
    (parent ? parent : Director::instance().getRunningScene())->addChild(survey, zOrder);
    survey->show();
}

void TRPlayerSurvey::closeMe()
{
    KSUtils::playEffect("close");
    if (m_dialog)
        m_dialog->close();
    if (m_onDone)
        m_onDone();
}

void TRPlayerSurvey::initGender()
{
    for (const std::string gender : {"girl", "boy"})
        onClick(gender + "_button", [this, gender] { report("gender", gender); });
}

void TRPlayerSurvey::initAge()
{
    for (int digit = 0; digit <= 9; ++digit)
        onClick(KSUtils::stringAddInt("number_", digit, 1), [this, digit] { typeDigit(digit); });
    onClick("delete_button", [this] { showAge(""); });
    onClick("ok_button", [this] { submitAge(); });

    if (Label* label = m_layout.getSubLabel("age_input_label"))
        label->setFontSize(AgeFontSize);
    showAge("");
}

void TRPlayerSurvey::onClick(const std::string& name, std::function<void()> handler)
{
    m_layout.setSubNodeOnClick(name, [handler = std::move(handler)](Node*, KSTouchEvent*) { handler(); });
}

void TRPlayerSurvey::typeDigit(int digit)
{
    if (m_age.size() < MostDigits && (digit != 0 || !m_age.empty()))
        showAge(m_age + std::to_string(digit));
}

void TRPlayerSurvey::showAge(std::string text)
{
    m_age = std::move(text);
    if (Label* label = m_layout.getSubLabel("age_input_label"))
        label->setText(m_age);
    if (Node* deleteKey = m_layout.getSubNode("delete_button"))
        deleteKey->setVisible(!m_age.empty());
}

void TRPlayerSurvey::submitAge()
{
    if (m_age.empty())
        KSUtils::showMessage(KSUtils::getLocalizedString("age_survey_hint"));
    else
        report("age", m_age);
}

void TRPlayerSurvey::report(const std::string& subject, const std::string& answer)
{
    KSUtils::umengEvent1(subject + (getDeviceLanguage() == Language::Chinese ? "CN" : "EN"), answer);
    GameUtil::saveXmlBool(getAnsweredKey(m_type), true, true);
    closeMe();
}

}  // namespace tavro
