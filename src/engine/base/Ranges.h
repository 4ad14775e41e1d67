/*
 * Wraps iterator algorithms so that callers pass a whole range and, for searches, tests and sorts,
 * a projection applied to an item before it is looked at. The predicate forms, the sorts and
 * `minmax` fuse callable and projection through the adapters in `detail`; `find`, `count` and the
 * bounds build their own lambda, because there only the item is projected and the value is
 * compared as given. Searches return iterators into the caller's range, which must outlive them,
 * and its end when nothing fits.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

/// The whole-range algorithms that the app uses, with projections, on top of the iterator algorithms, so that the
/// standard libraries that lack the range ones build the same code.
namespace lumo::ranges {

namespace detail {
template <class Pred, class Proj>
auto projected(Pred& pred, Proj& proj) {
    // Captures the calling function's own parameters by reference, so the lambda must not be kept
    // after that function returns.
    return
        [&](auto&& item) -> bool { return std::invoke(pred, std::invoke(proj, std::forward<decltype(item)>(item))); };
}
template <class Less, class Proj>
auto projectedLess(Less& less, Proj& proj) {
    // Both items reach the projection as lvalues, so comparing does not move anything out of the
    // range.
    return [&](auto&& a, auto&& b) -> bool { return std::invoke(less, std::invoke(proj, a), std::invoke(proj, b)); };
}
}  // namespace detail

template <class R, class T, class Proj = std::identity>
auto find(R&& range, const T& value, Proj proj = {}) {
    return std::find_if(std::begin(range), std::end(range),
                        [&](auto&& item) { return std::invoke(proj, item) == value; });
}

template <class R, class Pred, class Proj = std::identity>
auto find_if(R&& range, Pred pred, Proj proj = {}) {
    return std::find_if(std::begin(range), std::end(range), detail::projected(pred, proj));
}

template <class R, class T, class Proj = std::identity>
auto count(R&& range, const T& value, Proj proj = {}) {
    return std::count_if(std::begin(range), std::end(range),
                         [&](auto&& item) { return std::invoke(proj, item) == value; });
}

template <class R, class Pred, class Proj = std::identity>
auto count_if(R&& range, Pred pred, Proj proj = {}) {
    return std::count_if(std::begin(range), std::end(range), detail::projected(pred, proj));
}

// An empty range gives true here and in `none_of`, but false in `any_of`.
template <class R, class Pred, class Proj = std::identity>
bool all_of(R&& range, Pred pred, Proj proj = {}) {
    return std::all_of(std::begin(range), std::end(range), detail::projected(pred, proj));
}

template <class R, class Pred, class Proj = std::identity>
bool any_of(R&& range, Pred pred, Proj proj = {}) {
    return std::any_of(std::begin(range), std::end(range), detail::projected(pred, proj));
}

template <class R, class Pred, class Proj = std::identity>
bool none_of(R&& range, Pred pred, Proj proj = {}) {
    return std::none_of(std::begin(range), std::end(range), detail::projected(pred, proj));
}

template <class R, class Less = std::less<>, class Proj = std::identity>
void sort(R&& range, Less less = {}, Proj proj = {}) {
    std::sort(std::begin(range), std::end(range), detail::projectedLess(less, proj));
}

// Items that compare equal keep their order, which `sort` does not promise.
template <class R, class Less = std::less<>, class Proj = std::identity>
void stable_sort(R&& range, Less less = {}, Proj proj = {}) {
    std::stable_sort(std::begin(range), std::end(range), detail::projectedLess(less, proj));
}

// The range must already be ordered by the same `less` and `proj`. In 1, 3, 3, 5 the value 3 gives
// index 1, the first item not less than it.
template <class R, class T, class Less = std::less<>, class Proj = std::identity>
auto lower_bound(R&& range, const T& value, Less less = {}, Proj proj = {}) {
    return std::lower_bound(std::begin(range), std::end(range), value,
                            [&](auto&& item, const T& v) { return std::invoke(less, std::invoke(proj, item), v); });
}

template <class R, class T, class Less = std::less<>, class Proj = std::identity>
auto upper_bound(R&& range, const T& value, Less less = {}, Proj proj = {}) {
    // The value is the first argument here and the second in `lower_bound`, as the standard
    // algorithms call them. In 1, 3, 3, 5 the value 3 gives index 3, so the two bounds enclose
    // both threes.
    return std::upper_bound(std::begin(range), std::end(range), value,
                            [&](const T& v, auto&& item) { return std::invoke(less, v, std::invoke(proj, item)); });
}

/// The smallest and the largest item by `less` of what `proj` makes of them, as copies; the range is not empty.
template <class R, class Less = std::less<>, class Proj = std::identity>
auto minmax(R&& range, Less less = {}, Proj proj = {}) {
    const auto [smallest, largest] =
        std::minmax_element(std::begin(range), std::end(range), detail::projectedLess(less, proj));
    using Item = std::decay_t<decltype(*smallest)>;
    // Copies stay valid even if the range was a temporary. Among equals these are the first
    // smallest and the last largest.
    return std::pair<Item, Item>(*smallest, *largest);
}

// `out` needs room for every item, or must be an inserter; the result is the position after the
// last one written.
template <class R, class Out>
Out copy(R&& range, Out out) {
    return std::copy(std::begin(range), std::end(range), out);
}

// The range keeps its length, with moved-from items in it.
template <class R, class Out>
Out move(R&& range, Out out) {
    return std::move(std::begin(range), std::end(range), out);
}

template <class R, class Out, class F>
Out transform(R&& range, Out out, F f) {
    return std::transform(std::begin(range), std::end(range), out, f);
}

template <class R, class T>
void fill(R&& range, const T& value) {
    std::fill(std::begin(range), std::end(range), value);
}

template <class R>
void reverse(R&& range) {
    std::reverse(std::begin(range), std::end(range));
}

/// Where the two first differ, in each.
template <class R1, class R2>
auto mismatch(R1&& first, R2&& second) {
    // Passing both ends stops at the shorter range: 1, 2, 3 against 1, 2 gives index 2 and the
    // second's end.
    return std::mismatch(std::begin(first), std::end(first), std::begin(second), std::end(second));
}

}  // namespace lumo::ranges
