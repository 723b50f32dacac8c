#pragma once

#include <QByteArray>

namespace KestroPlatform {

constexpr int kAesKeyBytes = 32;   // AES-256
constexpr int kAesBlockBytes = 16; // also the IV length

// AES-256 in CBC mode with PKCS#7 padding (1 to 16 bytes, a whole block
// when the plaintext fills its last one). Both return false on a key or IV
// of the wrong length and on any failure of the cipher; decryption also
// when the ciphertext is not whole blocks or its padding does not verify.
bool aes256CbcEncrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &plain, QByteArray &cipher);
bool aes256CbcDecrypt(const QByteArray &key, const QByteArray &iv, const QByteArray &cipher, QByteArray &plain);

// count bytes from the system's cryptographic generator; false when it
// fails, and out is then not to be used.
bool secureRandomBytes(int count, QByteArray &out);

} // namespace KestroPlatform
