/*
 * Stores and checks passwords through libsodium and draws the random secrets from its generator.
 * hashPassword writes a text that carries its own salt and cost settings, so PasswordMatches needs
 * nothing but that text to check a typed password. The functions that call libsodium go through
 * ensureSodium first, since the library has to be initialised before use.
 */
#include "app/passwords.h"

#include <QByteArray>

#include <sodium.h>

#include <stdexcept>

namespace app {
namespace {

void ensureSodium()
{
    // sodium_init gives 1 when the library is already initialised, so only a negative result is a
    // failure. The static runs it once.
    static const bool ready = sodium_init() >= 0;
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

QString randomText(const char* alphabet, int length)
{
    ensureSodium();
    const uint32_t n = uint32_t(qstrlen(alphabet));
    QString out;
    // randombytes_uniform draws without the bias that a plain modulo would give.
    for (int i = 0; i < length; ++i) out += QChar(alphabet[randombytes_uniform(n)]);
    return out;
}

} // namespace

bool isHashedPassword(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$")) || stored.startsWith(QLatin1String("$argon2i$"));
}

QString hashPassword(const QString& password)
{
    // An empty result lacks the hash prefix, so PasswordMatches later compares it directly and an
    // empty typed text matches.
    if (password.isEmpty()) return {};
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), pw.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QString::fromLatin1(out);
}

bool PasswordMatches(const QString& typed, const QString& stored)
{
    if (!isHashedPassword(stored)) return typed == stored;
    ensureSodium();
    const QByteArray pw = typed.toUtf8();
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(), pw.size()) == 0;
}

QString generateDatabaseKey()
{
    ensureSodium();
    unsigned char key[32];
    randombytes_buf(key, sizeof key);
    // Two digits a byte and the closing NUL: 65 characters for 32 bytes.
    char hex[2 * sizeof key + 1];
    sodium_bin2hex(hex, sizeof hex, key, sizeof key);
    sodium_memzero(key, sizeof key);
    const QString out = QString::fromLatin1(hex);
    sodium_memzero(hex, sizeof hex);
    return out;
}
QString generateSuperUserPassword() { return randomText("0123456789", 4); }

} // namespace app
