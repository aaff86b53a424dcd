/*
 * Exercises password storage by its results: a text is hashed, then matched against the same text
 * and near misses, and generated secrets are checked for length and alphabet.
 */
#include "app/passwords.h"

#include <gtest/gtest.h>

TEST(Passwords, HashedPasswordsMatchOnlyTheSameText)
{
    const QString stored = app::hashPassword("8899");
    EXPECT_TRUE(app::isHashedPassword(stored));
    EXPECT_NE(stored, "8899");
    EXPECT_NE(app::hashPassword("8899"), stored);   // salted
    EXPECT_TRUE(app::PasswordMatches("8899", stored));
    // Neither side may be trimmed: one trailing space makes "8899 " a different password.
    EXPECT_FALSE(app::PasswordMatches("8899 ", stored));
    EXPECT_FALSE(app::PasswordMatches("", stored));
    const QString chinese = app::hashPassword("密码Ab");
    EXPECT_TRUE(app::PasswordMatches("密码Ab", chinese));
    EXPECT_FALSE(app::PasswordMatches("密码ab", chinese));
}

TEST(Passwords, EmptyIsStoredEmptyAndPlainLegacyValuesCompareDirectly)
{
    // Empty text stays empty instead of becoming a hash, so an empty stored value means no
    // password, and typing "1" does not match it.
    EXPECT_EQ(app::hashPassword(""), "");
    EXPECT_TRUE(app::PasswordMatches("", ""));
    EXPECT_FALSE(app::PasswordMatches("1", ""));
    struct Case { const char* typed; const char* stored; bool match; };
    // A leading dollar sign does not make a value a hash: "$argon" still compares as plain text.
    const Case cases[] = {
        {"abc", "abc", true}, {"ABC", "abc", false}, {"abc ", "abc", false}, {" abc", "abc", false},
        {"", "abc", false}, {"$argon", "$argon", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::PasswordMatches(c.typed, c.stored), c.match) << c.typed << " / " << c.stored;
}

TEST(Passwords, GeneratedSecretsHaveTheirForm)
{
    // The database key: 256 random bits in hex.
    const QString db = app::generateDatabaseKey();
    // Each hex digit carries 4 bits, so 256 bits take 64 characters.
    EXPECT_EQ(db.size(), 64);
    for (QChar ch : db) EXPECT_TRUE((ch >= 'a' && ch <= 'f') || (ch >= '0' && ch <= '9'));
    const QString su = app::generateSuperUserPassword();
    EXPECT_EQ(su.size(), 4);
    for (QChar ch : su) EXPECT_TRUE(ch.isDigit());
    EXPECT_NE(app::generateDatabaseKey(), db);
}
