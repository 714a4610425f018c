#pragma once

// Checks an upgrade package against its publisher: the detached signature
// "<package>.sig" is the raw 64-byte Ed25519 signature of the package's
// bytes, and the public key is a PEM file installed beside the service.

#include <cstddef>
#include <string>

class PackageSignature
{
public:
    static constexpr const wchar_t *signatureSuffix = L".sig";
    static constexpr const wchar_t *publicKeyFileName = L"upgrade_publisher.pem";

    // True only for a well-formed Ed25519 key and a signature it made over
    // exactly these bytes.
    static bool verify(const std::string &package, const std::string &signature, const std::string &publicKeyPem);
    static bool verify(const unsigned char *package, std::size_t packageSize, const std::string &signature,
                       const std::string &publicKeyPem);
};
