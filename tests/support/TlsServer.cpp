#include "support/TlsServer.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace lumo {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> selfSigned(EVP_PKEY* key, const std::string& address) {
    constexpr long kDay = 24 * 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* x = certificate.get();
    X509_set_version(x, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(x), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(x), kDay);
    X509_set_pubkey(x, key);
    const unsigned char name[] = "test server";
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC, name, -1, -1, 0);
    X509_set_issuer_name(x, X509_get_subject_name(x));
    const Owned<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()), X509_EXTENSION_free);
    X509_add_ext(x, names.get(), -1);
    // Signed last, because the signature covers all the fields set above.
    X509_sign(x, key, EVP_sha256());
    return certificate;
}

}  // namespace

TlsServer::TlsServer(const std::string& certifiedAddress) {
    const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const Owned<X509> certificate = selfSigned(key.get(), certifiedAddress);
    const Owned<BIO> file(BIO_new_file(caFile().c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), certificate.get());
    m_server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    m_server->set_keep_alive_max_count(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
}

TlsServer::~TlsServer() {
    m_server->stop();
    // The thread is not joinable if `start()` was never called.
    if (m_thread.joinable()) m_thread.join();
}

void TlsServer::start() {
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
}

std::string TlsServer::url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(m_port) + path;
}

}  // namespace lumo
