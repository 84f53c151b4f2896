// The iterations that containers hand out without exposing their storage.
#pragma once

#include <utility>

#include "print/util/BaseIntrusivePtr.h"

/// What a getNext begins with: throws IllegalStateException when there is no next element.
void BasicIterator_requireNext(bool hasNext);

/// Ask hasNext before each getNext.
template <class T>
class BasicIterator : public BaseObject {
public:
    virtual bool hasNext() = 0;
    virtual T getNext() = 0;
};

/// An iteration that its container drives and that keeps the container alive. The owner befriends this class and has
/// `bool hasNextInIteration(Position&)` and `T getNextOfIteration(Position&)`.
template <class T, class Position, class Owner>
class BasicIteratorImplementation : public BasicIterator<T> {
public:
    BasicIteratorImplementation(Position position, BaseIntrusivePtr<Owner> owner)
        : owner_(std::move(owner)), position_(std::move(position)) {}

    bool hasNext() override { return owner_->hasNextInIteration(position_); }
    T getNext() override { return owner_->getNextOfIteration(position_); }

private:
    BaseIntrusivePtr<Owner> owner_;  // first, so that it outlives a position that points into it
    Position position_;
};

/// An iteration over its own copy of a standard container.
template <class T, class Container>
class StdContainerBasedIteratorImplementation : public BasicIterator<T> {
public:
    explicit StdContainerBasedIteratorImplementation(Container container) : container_(std::move(container)) {}
    StdContainerBasedIteratorImplementation(const StdContainerBasedIteratorImplementation&) = delete;
    StdContainerBasedIteratorImplementation& operator=(const StdContainerBasedIteratorImplementation&) = delete;

    bool hasNext() override { return position_ != container_.end(); }

    T getNext() override {
        BasicIterator_requireNext(hasNext());
        return std::move(*position_++);
    }

private:
    Container container_;
    typename Container::iterator position_ = container_.begin();
};
