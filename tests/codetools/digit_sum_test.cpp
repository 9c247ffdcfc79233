#include "codetools/digit_sum.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(DigitSum, CountsDecimalDigitsOnly)
{
    EXPECT_EQ(DigitSum(""), 0);
    EXPECT_EQ(DigitSum("N 47 36.5"), 25);
    EXPECT_EQ(DigitSum("W 122 20.5"), 12);
    EXPECT_EQ(DigitSum("N 47\xb0 36.5'"), 25);
    EXPECT_EQ(DigitSum("hello"), 0);
    EXPECT_EQ(DigitSum("-9+9e9/\xb9\xb2\xb3\xbc"), 27);  // superscripts and fractions are not digits
    EXPECT_EQ(DigitSum(std::string(1000, '9')), 9000);
    EXPECT_EQ(DigitSum(std::string("1\0"
                                   "2",
                                   3)),
              3);
}

TEST(DigitalRoot, RepeatedDigitSum)
{
    struct Case {
        std::int32_t n, root;
    };
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {9, 9},
                          {10, 1},
                          {18, 9},
                          {27, 9},
                          {37, 1},
                          {2147483647, 1},
                          // Negative sums never occur; the remainder keeps the dividend's sign,
                          // and the smallest value does not overflow.
                          {-1, -1},
                          {-9, 0},
                          {-2147483647 - 1, -2}};
    for (const Case& c : cases) EXPECT_EQ(DigitalRoot(c.n), c.root) << c.n;
}

}  // namespace
}  // namespace norvane
