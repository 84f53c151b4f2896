#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "print/util/ZeigerHandler.h"

/// What the print model keeps its elements, bookmarks and documents in. Copies of a list share what it holds.
template <class T>
using ZeigerListe = std::vector<ZeigerHandler<T>, vemo::print::util::PoolAllocator<ZeigerHandler<T>>>;

/// A new object that its handlers own.
template <class T, class... Args>
ZeigerHandler<T> makeZeiger(Args&&... args) {
    return ZeigerHandler<T>(new T(std::forward<Args>(args)...));
}

/// Empty when the list has no such index.
template <class T>
ZeigerHandler<T> zeigerAt(const ZeigerListe<T>& liste, std::int32_t index) {
    return index >= 0 && index < std::ssize(liste) ? liste[index] : ZeigerHandler<T>();
}
