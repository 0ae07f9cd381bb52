#pragma once

namespace tavro {

/// The process-wide T: made at first use and never destroyed, so neither the order of static destructors nor a worker
/// that is still running at exit can meet a dead object. A class with a private constructor befriends this function.
template <class T>
T& immortal()
{
    static T* const object = new T();
    return *object;
}

}  // namespace tavro
