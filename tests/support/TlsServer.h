#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "support/TempDir.h"

namespace lumo {

/// An HTTPS server on loopback with a certificate of its own making, which only `caFile()` vouches for.
class TlsServer {
public:
    explicit TlsServer(const std::string& certifiedAddress = "127.0.0.1");
    ~TlsServer();

    /// Add the routes before `start`. Their handlers run on the server's threads.
    httplib::Server& routes() { return *m_server; }
    void start();
    std::string url(const std::string& path = "/") const;
    std::string caFile() const { return m_dir / "certificate.pem"; }

private:
    TempDir m_dir;
    std::unique_ptr<httplib::Server> m_server;
    int m_port = 0;
    std::thread m_thread;
};

}  // namespace lumo
