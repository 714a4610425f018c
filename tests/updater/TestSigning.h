/*
 * Generates one key pair per object and keeps it until the object is destroyed, so the PEM text
 * and the signatures from one object match each other. isValid() has to be asked first, because a
 * failed generation leaves a null key. Failures inside OpenSSL come back from the other two
 * methods as an empty array.
 */
#pragma once

// A publisher made at test time: a throwaway Ed25519 key pair, its public
// key as PEM and detached signatures made with it. No key is kept anywhere.

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <QByteArray>

class TestPublisher
{
public:
    TestPublisher() : m_key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519")) {}
    ~TestPublisher() { EVP_PKEY_free(m_key); }
    // A copy would free the same key a second time.
    TestPublisher(const TestPublisher &) = delete;
    TestPublisher &operator=(const TestPublisher &) = delete;

    bool isValid() const { return m_key != nullptr; }

    QByteArray publicKeyPem() const
    {
        BIO *out = BIO_new(BIO_s_mem());
        QByteArray pem;
        if (out && PEM_write_bio_PUBKEY(out, m_key) == 1) {
            char *data = nullptr;
            const long size = BIO_get_mem_data(out, &data);
            // Copied, because data points into the BIO that is freed below.
            pem = QByteArray(data, int(size));
        }
        BIO_free(out);
        return pem;
    }

    QByteArray sign(const QByteArray &content) const
    {
        QByteArray signature(64, '\0');
        size_t size = size_t(signature.size());
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        // Ed25519 hashes internally, so no digest is named.
        const bool ok = context && EVP_DigestSignInit(context, nullptr, nullptr, nullptr, m_key) == 1
            && EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                              reinterpret_cast<const unsigned char *>(content.constData()), size_t(content.size()))
                == 1;
        EVP_MD_CTX_free(context);
        return ok ? signature.left(int(size)) : QByteArray();
    }

private:
    EVP_PKEY *m_key;
};
