// List operations whose predicate, match(item, ctx), takes a context.
#pragma once

#include <algorithm>
#include <vector>

namespace vorn {

class ListEx {
public:
    ListEx() = delete;

    // -1 when none matches.
    template <class T>
    static int FindIndex(const std::vector<T>& list, const auto& ctx, auto match) {
        const auto found = std::ranges::find_if(list, With(ctx, match));
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }
    template <class T>
    static int FindLastIndex(const std::vector<T>& list, const auto& ctx, auto match) {
        return static_cast<int>(list.rend() - std::find_if(list.rbegin(), list.rend(), With(ctx, match))) - 1;
    }

    template <class T>
    static bool RemoveFirstOf(std::vector<T>& list, const auto& ctx, auto match) {
        return RemoveAt(list, FindIndex(list, ctx, match));
    }
    template <class T>
    static bool RemoveLastOf(std::vector<T>& list, const auto& ctx, auto match) {
        return RemoveAt(list, FindLastIndex(list, ctx, match));
    }

    // These give the number removed.
    template <class T>
    static int RemoveAll(std::vector<T>& list, const auto& ctx, auto match) {
        return static_cast<int>(std::erase_if(list, With(ctx, match)));
    }
    template <class T>
    static int RemoveAllNull(std::vector<T>& list) {
        return RemoveAll(list, nullptr, std::equal_to());
    }
    // The last untested item takes the place of each one that is removed.
    template <class T>
    static int RemoveAllUnordered(std::vector<T>& list, const auto& ctx, auto match) {
        auto end = list.end();
        for (auto item = list.begin(); item != end;) {
            if (match(*item, ctx)) {
                std::iter_swap(item, --end);
            } else {
                ++item;
            }
        }
        const auto removed = static_cast<int>(list.end() - end);
        list.erase(end, list.end());
        return removed;
    }
    template <class T>
    static int RemoveAllNullUnordered(std::vector<T>& list) {
        return RemoveAllUnordered(list, nullptr, std::equal_to());
    }

    template <class T>
    static void Resize(std::vector<T>& list, int sz, std::type_identity_t<T> c = T()) {
        list.reserve(sz);
        list.resize(sz, c);
    }

private:
    static auto With(const auto& ctx, auto& match) {
        return [&](const auto& item) { return match(item, ctx); };
    }

    template <class T>
    static bool RemoveAt(std::vector<T>& list, int index) {
        if (index >= 0) list.erase(list.begin() + index);
        return index >= 0;
    }
};

}  // namespace vorn
