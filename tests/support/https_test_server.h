#pragma once
// A small HTTPS server on 127.0.0.1 for the update tests, on OpenSSL, with a
// certificate authority made here: TestAuthority writes its certificate to
// a PEM file the client is told to trust and signs the server's
// certificate (for 127.0.0.1 and localhost). Each path answers as its
// route says: whole, cut short, with no length, or stalled until the client
// leaves. Every request is recorded, headers and body as received.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zintor::testing {

struct KeyDeleter {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertDeleter {
  void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Cert = std::unique_ptr<X509, CertDeleter>;

inline void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// A certificate for `key` named `commonName`, signed by `issuerKey` as
// `issuer` (itself when null).
inline Cert MakeCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool authority,
                            const char* altNames) {
  static std::atomic<long> serial{1};
  Cert cert(X509_new());
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial++);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 86400);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* signer = issuer != nullptr ? issuer : cert.get();
  X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
  AddExtension(cert.get(), signer, NID_basic_constraints, authority ? "critical,CA:TRUE" : "CA:FALSE");
  if (authority) AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  if (altNames != nullptr) AddExtension(cert.get(), signer, NID_subject_alt_name, altNames);
  X509_sign(cert.get(), issuerKey, EVP_sha256());
  return cert;
}

class TestAuthority {
 public:
  // Writes the authority's certificate to `pemPath`.
  TestAuthority(const std::string& pemPath, const char* name = "Zintor test authority")
      : key_(EVP_EC_gen("P-256")), cert_(MakeCertificate(key_.get(), name, nullptr, key_.get(), true, nullptr)) {
    FILE* file = std::fopen(pemPath.c_str(), "w");
    if (file != nullptr) {
      PEM_write_X509(file, cert_.get());
      std::fclose(file);
    }
  }
  X509* Certificate() const { return cert_.get(); }
  EVP_PKEY* KeyOf() const { return key_.get(); }

 private:
  Key key_;
  Cert cert_;
};

struct Route {
  enum class Mode { Whole, CutShort, NoLength, Stall };
  Route() = default;
  Route(int status_, std::string body_, Mode mode_ = Mode::Whole, size_t sendBytes_ = 0, std::string extraHeaders_ = {})
      : status(status_), body(std::move(body_)), mode(mode_), sendBytes(sendBytes_), extraHeaders(std::move(extraHeaders_)) {}
  int status = 200;
  std::string body;
  Mode mode = Mode::Whole;
  size_t sendBytes = 0;      // CutShort and Stall: how much of the body goes before
  std::string extraHeaders;  // lines ending in "\r\n" ("Location: ...\r\n")
};

struct RecordedRequest {
  std::string method;
  std::string path;
  std::string head;  // the request line and headers, as received
  std::string body;
};

class HttpsTestServer {
 public:
  explicit HttpsTestServer(const TestAuthority& authority) {
    // A client that leaves mid-answer must not end the test program.
    signal(SIGPIPE, SIG_IGN);
    Key key(EVP_EC_gen("P-256"));
    Cert cert = MakeCertificate(key.get(), "127.0.0.1", authority.Certificate(), authority.KeyOf(), false,
                                "IP:127.0.0.1,DNS:localhost");
    context_ = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(context_, cert.get());
    SSL_CTX_use_PrivateKey(context_, key.get());
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 || pipe(stopPipe_) != 0) {
      error_ = "the test server could not listen on 127.0.0.1";
      return;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~HttpsTestServer() {
    if (acceptor_.joinable()) {
      const char byte = 0;
      (void)!write(stopPipe_[1], &byte, 1);
      acceptor_.join();
    }
    for (std::thread& connection : connections_) connection.join();
    if (listener_ >= 0) close(listener_);
    if (stopPipe_[0] >= 0) close(stopPipe_[0]);
    if (stopPipe_[1] >= 0) close(stopPipe_[1]);
    SSL_CTX_free(context_);
  }

  // Empty when the server runs.
  const std::string& Error() const { return error_; }
  int Port() const { return port_; }
  std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

  void SetRoute(const std::string& path, Route route) {
    std::lock_guard lock(mutex_);
    routes_[path] = [route](const RecordedRequest&) { return route; };
  }
  // The answer at `path` depends on the request (runs on a connection's thread).
  void SetHandler(const std::string& path, std::function<Route(const RecordedRequest&)> handler) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(handler);
  }
  std::vector<RecordedRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  // How many connections have ended (the client left or the answer was sent).
  int ConnectionsEnded() const { return ended_.load(); }

 private:
  void AcceptLoop() {
    for (;;) {
      pollfd fds[2] = {{listener_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
      if (poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents != 0) return;
      const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd < 0) continue;
      connections_.emplace_back([this, fd] {
        Serve(fd);
        close(fd);
        ++ended_;
      });
    }
  }

  // Waits until the client closes its side or the server stops.
  void WaitForClientToLeave(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
    poll(fds, 2, 30000);
  }

  void Serve(int fd) {
    SSL* ssl = SSL_new(context_);
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) <= 0) {
      SSL_free(ssl);
      return;
    }
    RecordedRequest request;
    std::string received;
    char buffer[4096];
    size_t headEnd = std::string::npos;
    while ((headEnd = received.find("\r\n\r\n")) == std::string::npos) {
      const int n = SSL_read(ssl, buffer, sizeof buffer);
      if (n <= 0) break;
      received.append(buffer, static_cast<size_t>(n));
    }
    if (headEnd != std::string::npos) {
      request.head = received.substr(0, headEnd + 4);
      request.body = received.substr(headEnd + 4);
      const size_t lengthAt = FindHeader(request.head, "content-length:");
      const size_t bodyLength = lengthAt == std::string::npos ? 0 : std::stoul(request.head.substr(lengthAt));
      while (request.body.size() < bodyLength) {
        const int n = SSL_read(ssl, buffer, sizeof buffer);
        if (n <= 0) break;
        request.body.append(buffer, static_cast<size_t>(n));
      }
      const size_t space = request.head.find(' ');
      request.method = request.head.substr(0, space);
      request.path = request.head.substr(space + 1, request.head.find(' ', space + 1) - space - 1);
      Route route;
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        const auto found = routes_.find(request.path);
        route = found != routes_.end() ? found->second(request) : Route{404, "not found"};
      }
      Answer(ssl, fd, route);
    }
    SSL_shutdown(ssl);
    SSL_free(ssl);
  }

  void Answer(SSL* ssl, int fd, const Route& route) {
    std::string head = "HTTP/1.1 " + std::to_string(route.status) + " Answer\r\nConnection: close\r\n" + route.extraHeaders;
    if (route.mode != Route::Mode::NoLength) head += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    head += "\r\n";
    SSL_write(ssl, head.data(), static_cast<int>(head.size()));
    const bool partial = route.mode == Route::Mode::CutShort || route.mode == Route::Mode::Stall;
    const std::string body = partial ? route.body.substr(0, route.sendBytes) : route.body;
    for (size_t at = 0; at < body.size(); at += 16384) {
      const std::string piece = body.substr(at, 16384);
      if (SSL_write(ssl, piece.data(), static_cast<int>(piece.size())) <= 0) return;
    }
    if (route.mode == Route::Mode::Stall) WaitForClientToLeave(fd);
  }

  static size_t FindHeader(const std::string& head, const std::string& lowerName) {
    std::string lower = head;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const size_t at = lower.find("\r\n" + lowerName);
    return at == std::string::npos ? at : at + 2 + lowerName.size();
  }

  SSL_CTX* context_ = nullptr;
  int listener_ = -1;
  int stopPipe_[2] = {-1, -1};
  int port_ = 0;
  std::string error_;
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // touched by the acceptor only until it is joined
  mutable std::mutex mutex_;
  std::map<std::string, std::function<Route(const RecordedRequest&)>> routes_;
  std::vector<RecordedRequest> requests_;
  std::atomic<int> ended_{0};
};

}  // namespace zintor::testing
