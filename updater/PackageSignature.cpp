/*
 * Checks a package's Ed25519 signature with OpenSSL. The string overload forwards to the pointer
 * one, which tests the cheap conditions first, then loads the key and verifies. Each failure on
 * the way gives false.
 */
#include "updater/PackageSignature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

bool PackageSignature::verify(const std::string &package, const std::string &signature,
                              const std::string &publicKeyPem)
{
    return verify(reinterpret_cast<const unsigned char *>(package.data()), package.size(), signature, publicKeyPem);
}

bool PackageSignature::verify(const unsigned char *package, std::size_t packageSize, const std::string &signature,
                              const std::string &publicKeyPem)
{
    constexpr size_t ed25519SignatureSize = 64;
    // Rejects a signature in another encoding, such as hex text of 128 characters, before OpenSSL
    // is involved.
    if (signature.size() != ed25519SignatureSize || publicKeyPem.empty())
        return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> input(
        BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())), BIO_free);
    if (!input)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(PEM_read_bio_PUBKEY(input.get(), nullptr, nullptr, nullptr),
                                                            EVP_PKEY_free);
    // Only the publisher's kind of key: anything else could accept a
    // signature made another way.
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // The digest stays null because Ed25519 does its own hashing and OpenSSL refuses a separate
    // one.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Ed25519 verifies in one call over the whole message. OpenSSL may return 0 or a negative
    // value on failure, so only 1 counts.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.data()), signature.size(),
                            package ? package : reinterpret_cast<const unsigned char *>(""), packageSize)
        == 1;
}
