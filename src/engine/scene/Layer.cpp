/*
 * Builds container nodes whose starting size is read from the view once, at construction.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/View.h"

namespace tavro {

Layer::Layer()
{
    setAnchorIgnored(true);
    setAnchor(AnchorCenter);
    Node::setContentSize(View::instance().getWindowSize());
}

RefPtr<Layer> Layer::create()
{
    return makeRef<Layer>();
}

}  // namespace tavro
