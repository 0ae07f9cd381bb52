#include "app/PLoader.h"
#include "app/scenes/PBase.h"

namespace tavro {
namespace {

/// Takes the place of game 1 and is won at once, so that these tests see the hub alone.
class QuickGame final : public PBase {
public:
    GameNumber getGameNumber() const override { return GameNumber::MakeupSalon; }

private:
    void startGame() override { gameFinish(getGameNumber(), 3, 0); }
};

// The first registration of a number wins.
[[gnu::init_priority(101)]] const PLoader Loader(GameNumber::MakeupSalon, PBase::build<QuickGame>, nullptr);

}  // namespace
}  // namespace tavro
