// The pools hand out their items last given back first, grow by their growth value when empty and
// never make an item while one is free.
#include <gtest/gtest.h>

#include "run/pools.h"

namespace bw {
namespace {

struct Item {
    int serial;
};

ItemPool<Item> numbered(std::uint32_t size, int& made) {
    return ItemPool<Item>(
        size, 1, [&made] { return std::make_shared<Item>(Item{made++}); },
        [] { return std::string("grew"); });
}

TEST(Pools, AnEmptyPoolGrowsByOneItem) {
    int made = 0;
    auto pool = numbered(3, made);
    auto a = pool.getSprite(), b = pool.getSprite(), c = pool.getSprite();
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_EQ(made, 3);
    auto d = pool.getSprite();
    EXPECT_EQ(made, 4);
    EXPECT_EQ(pool.size(), 4u);
    EXPECT_NE(d, a);
}

TEST(Pools, TheLastGivenBackComesOutFirst) {
    int made = 0;
    auto pool = numbered(2, made);
    auto a = pool.getSprite(), b = pool.getSprite();
    pool.disposeSprite(a);
    pool.disposeSprite(b);
    EXPECT_EQ(pool.getSprite(), b);
    EXPECT_EQ(pool.getSprite(), a);
}

TEST(Pools, EverythingBackMeansNothingNewIsMade) {
    int made = 0;
    auto pool = numbered(2, made);
    std::vector<std::shared_ptr<Item>> out;
    for (int i = 0; i < 5; ++i) out.push_back(pool.getSprite());
    for (auto& item : out) pool.disposeSprite(item);
    EXPECT_EQ(pool.free(), 5u);
    EXPECT_EQ(made, 5);
    for (int i = 0; i < 5; ++i) pool.getSprite();
    EXPECT_EQ(made, 5);
}

}  // namespace
}  // namespace bw
