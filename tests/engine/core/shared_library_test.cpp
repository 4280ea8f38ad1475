/*
 * Opens the C library and looks up functions through typed pointers, then checks that a missing
 * function or library gives a null pointer and one line of error text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/shared_library.h"

namespace qb {
namespace {

TEST(SharedLibraryTest, FindsFunctionsAndNamesWhatIsMissingInOneLine) {
    SharedLibrary libc("libc.so.6");
    decltype(&std::strlen) length = nullptr;
    libc.find("strlen", length);
    ASSERT_TRUE(libc.error().empty()) << libc.error();
    EXPECT_EQ(length("quibbo"), 6u);

    void (*missing)() = nullptr;
    libc.find("quibbo_no_such_function", missing);
    libc.find("quibbo_nor_this_one", missing);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(libc.error(), "libc.so.6 has no quibbo_no_such_function");  // the first one only

    SharedLibrary absent("libquibbo-absent.so.9");
    // length still points to strlen from above, so the failed search must set it to null itself.
    absent.find("strlen", length);
    EXPECT_EQ(length, nullptr);
    // Only the beginning is compared.
    EXPECT_EQ(absent.error().rfind("cannot load libquibbo-absent.so.9: ", 0), 0u) << absent.error();
}

}  // namespace
}  // namespace qb
