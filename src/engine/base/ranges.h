/*
 * Builds the searches on one another: `find` and `any_of` rest on `find_if`, `none_of` on
 * `any_of`, and `all_of` on `none_of`; `count` rests likewise on `count_if`. The projection is
 * applied first, and the predicate or comparison sees only its result. Both go through
 * `std::invoke`, so a pointer to a member serves as well as a lambda.
 */
#pragma once

// The few whole-range algorithms that the game uses, with projections, for standard libraries that lack
// `std::ranges`. Each takes a range and, where it compares, an optional projection applied to every element.

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace nursery::ranges {

// Hands its argument back as the same kind of reference, so the default projection copies nothing.
struct Identity {
    template <class T>
    constexpr T&& operator()(T&& value) const noexcept {
        return std::forward<T>(value);
    }
};

// Gives an iterator to the element itself, not to its projected value, or the end if nothing
// matches. It points into the caller's range, which must therefore outlive it.
template <class Range, class Predicate, class Projection = Identity>
constexpr auto find_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& element) { return bool(std::invoke(predicate, std::invoke(projection, element))); });
}

template <class Range, class Value, class Projection = Identity>
constexpr auto find(Range&& range, const Value& value, Projection projection = {}) {
    return ranges::find_if(
        std::forward<Range>(range), [&](auto&& projected) { return projected == value; }, projection);
}

// False for an empty range, which makes `none_of` and `all_of` true for one.
template <class Range, class Predicate, class Projection = Identity>
constexpr bool any_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return ranges::find_if(range, predicate, projection) != std::end(range);
}

template <class Range, class Predicate, class Projection = Identity>
constexpr bool none_of(Range&& range, Predicate predicate, Projection projection = {}) {
    return !ranges::any_of(range, predicate, projection);
}

template <class Range, class Predicate, class Projection = Identity>
constexpr bool all_of(Range&& range, Predicate predicate, Projection projection = {}) {
    // All match when none fails: for 2, 4, 5 and a test for even numbers, 5 passes the negated
    // test, so the answer is false.
    return ranges::none_of(range, std::not_fn(predicate), projection);
}

template <class Range, class Predicate, class Projection = Identity>
constexpr std::ptrdiff_t count_if(Range&& range, Predicate predicate, Projection projection = {}) {
    return std::count_if(std::begin(range), std::end(range), [&](auto&& element) {
        return bool(std::invoke(predicate, std::invoke(projection, element)));
    });
}

template <class Range, class Value, class Projection = Identity>
constexpr std::ptrdiff_t count(Range&& range, const Value& value, Projection projection = {}) {
    return ranges::count_if(
        range, [&](auto&& projected) { return projected == value; }, projection);
}

/// Sorts by the projected elements, keeping the order of equal ones.
template <class Range, class Compare = std::less<>, class Projection = Identity>
void stable_sort(Range&& range, Compare compare = {}, Projection projection = {}) {
    // `compare` must be a strict order such as `<`; with `<=`, equal elements would each come
    // before the other. The projection runs twice for every comparison, so it should be cheap and
    // give the same result each time.
    std::stable_sort(std::begin(range), std::end(range), [&](auto&& a, auto&& b) {
        return bool(std::invoke(compare, std::invoke(projection, a), std::invoke(projection, b)));
    });
}

} // namespace nursery::ranges
