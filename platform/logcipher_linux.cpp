/*
 * Encryption and decryption share one routine, which checks the lengths, passes the whole message
 * through OpenSSL in one update and one final call, and hands over the result only when both
 * succeed.
 */
#include "platform/logcipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <memory>

namespace KestroPlatform {
namespace {

struct CtxFree {
    void operator()(EVP_CIPHER_CTX *ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

const unsigned char *bytes(const QByteArray &a)
{
    return reinterpret_cast<const unsigned char *>(a.constData());
}

// One pass of the cipher in either direction; padding is OpenSSL's default
// PKCS#7.
bool runCipher(bool encrypt, const QByteArray &key, const QByteArray &iv, const QByteArray &in, QByteArray &out)
{
    if (key.size() != kAesKeyBytes || iv.size() != kAesBlockBytes)
        return false;
    // OpenSSL counts in int, and the output can be one block longer than the input.
    if (in.size() > INT_MAX - kAesBlockBytes)
        return false;
    // Padding adds at least one byte, so even an empty plaintext encrypts to 16 bytes; 0 or 20
    // bytes can't be a ciphertext.
    if (!encrypt && (in.isEmpty() || in.size() % kAesBlockBytes != 0))
        return false;
    Ctx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv), encrypt ? 1 : 0) != 1)
        return false;
    QByteArray result(in.size() + kAesBlockBytes, Qt::Uninitialized);
    auto *dst = reinterpret_cast<unsigned char *>(result.data());
    int written = 0;
    int tail = 0;
    // The final call writes the padded last block or, when decrypting, verifies the padding; it
    // continues where the update stopped.
    if (EVP_CipherUpdate(ctx.get(), dst, &written, bytes(in), int(in.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), dst + written, &tail) != 1)
        return false;
    // Encrypting 20 bytes: 16 from the update plus 16 from the final call keeps 32 of the 36
    // reserved.
    result.truncate(written + tail);
    out = result;
    return true;
}

} // namespace

bool aes256CbcEncrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain, QByteArray &cipher)
{
    return runCipher(true, key, iv, plain, cipher);
}

bool aes256CbcDecrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &cipher, QByteArray &plain)
{
    return runCipher(false, key, iv, cipher, plain);
}

bool secureRandomBytes(int count, QByteArray &out)
{
    QByteArray buffer(count, Qt::Uninitialized);
    // A count of 0 skips the generator and yields an empty array.
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char *>(buffer.data()), count) != 1)
        return false;
    out = buffer;
    return true;
}

} // namespace KestroPlatform
