#include "app/scenes/CGMovie.h"

#include "app/Loading.h"
#include "engine/drawables/ColorLayer.h"
#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/scene/View.h"
#include "toolkit/utils/KSUtils.h"

namespace tavro {

namespace {
constexpr const char* MovieFile = "movie/137.mp4";
constexpr const char* SkipFile = "button/next.png";
constexpr float SkipMargin = 20;
}  // namespace

RefPtr<Scene> CGMovie::createScene()
{
    const auto layer = makeRef<CGMovie>();
    layer->addChild(ColorLayer::create(Color4::Black));
    auto scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

void CGMovie::onEnterTransitionFinished()
{
    Layer::onEnterTransitionFinished();
    playCGMovie();
}

void CGMovie::playCGMovie()
{
    // The first time, the movie is watched to its end.
    std::string skipPicture;
    Rect skipRect;
    if (!KSUtils::isFirstRunAfterInstall()) {
        skipPicture = Files::instance().fullPath(SkipFile);
        const Size size = Image::load(SkipFile).value_or(Image()).getSize();
        skipRect = {{View::instance().getVisibleRect().width - size.width - SkipMargin, SkipMargin}, size};
    }

    // The bridge keeps the callback, and hands it every later answer that nobody else has asked for.
    const auto onEnded = [scene = WeakPtr(this)](int, const std::string&) {
        if (scene && scene->isRunning())
            gotoNextScene();
    };
    KSUtils::playVideo(Files::instance().fullPath(MovieFile), onEnded, skipPicture, skipRect, {});
}

void CGMovie::gotoNextScene()
{
    Loading::gotoScene(GameNumber::MainMap);
}

}  // namespace tavro
