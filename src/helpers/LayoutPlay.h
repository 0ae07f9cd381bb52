#pragma once

#include "toolkit/layout/KSLayerJson.h"

namespace tavro {

/// The frame event that ends a layout's animation.
constexpr const char* AnimationEndEvent = "Aniend";

/// Has a running timeline play its events that name a sound key, and call `onEnd` at its "Aniend". An animation that
/// the layout lacks has no timeline, and ends at once, so that nothing waits for it in vain.
void followTimeline(KSActionTimeline* timeline, std::function<void()> onEnd = {});

/// Loads a layout and puts its middle at a point. Null when the file cannot be loaded.
RefPtr<KSLayerJson> createCenteredLayout(const std::string& file, Vec2 middle);

/// Lets a cloud drift leftwards by the width of the window, over and over. Null is ignored.
void driftAcrossWindow(Node* cloud);

}  // namespace tavro
