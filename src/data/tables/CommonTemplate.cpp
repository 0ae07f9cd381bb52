/*
 * Builds the table of product settings, whose two mail texts depend on the language. That language
 * is read while the rows are made, so they keep it until the table is built again.
 */
#include "data/tables/CommonTemplate.h"

namespace tavro {

namespace {

std::vector<CommonTemplate> makeRows()
{
    // The platform side splits these at '|' and ',', so neither may stand anywhere else in them.
    const bool chinese = ConfigLanguageSetting::instance()->getCurLanguageName() == "Chinese";
    // Split at '|', the English "Google:EMAIL_SHARE" gives an empty first part, "Look at my pet!",
    // the text with its %s, and an empty last part.
    return {
        {"Google:THIS_APP_ID", "example.tavro.game"},
        {"Google:THIS_APP_STORE_URL", "store://details?id=example.tavro.game"},
        {"Google:THIS_APP_STORE_URL_LONG", "https://tavro.example/game"},
        {"Google:PARENTS_PAGE_URL", "https://tavro.example/parents"},
        {"Google:GOOGLE_ADS_ID", "tavro-banner"},
        {"Google:GOOGLE_ADS_ID_INTERSTITIAL", "tavro-interstitial"},
        {"Google:EMAIL_FEEDBACK",
         chinese ? "hello@tavro.example|Tavro Game 意见反馈 V" : "hello@tavro.example|Tavro Game feedback V"},
        {"Google:EMAIL_SHARE", chinese ? "|看看我的小宠物！|这是我在 Tavro Game 里拍的照片。一起来玩吧：%s|"
                                       : "|Look at my pet!|I took this picture in Tavro Game. Come and play: %s|"},
    };
}

}  // namespace

void CommonTemplate::InitData()
{
    ConfigDataTemplate<CommonTemplate>::build(makeRows);
}

}  // namespace tavro
