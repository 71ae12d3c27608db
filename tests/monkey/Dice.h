#pragma once

#include <iterator>
#include <random>

namespace zorp::monkey {

/// Apart from the game's own generator, so that a roll here changes nothing there.
class Dice {
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    int below(int count) { return static_cast<int>(m_generator() % static_cast<unsigned>(count)); }
    /// Both ends included.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class List>
    auto pick(const List& list) {
        return *std::next(std::begin(list), below(static_cast<int>(std::size(list))));
    }
    template <class T>
    T pick(std::initializer_list<T> list) {
        return list.begin()[below(static_cast<int>(list.size()))];
    }

private:
    std::mt19937 m_generator;
};

} // namespace zorp::monkey
