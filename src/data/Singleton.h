#pragma once

#include "data/ToNumberComplete.h"
#include "engine/core/Immortal.h"

namespace tavro {

/// Gives T its one process-wide instance, made at first use.
template <class T>
class Singleton : public ToNumberComplete {
public:
    static T* getInstance() { return &immortal<T>(); }
};

}  // namespace tavro
