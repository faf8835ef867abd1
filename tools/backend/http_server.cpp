#include "backend/http_server.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <httplib.h>

namespace quorvex::backend {
namespace {

/// A sender hears a refusal only if its body was read to the end, which is worth doing up to this size.
constexpr size_t kMaxDrainedBytes = 64 << 20;

/// The library's default also sets SO_REUSEPORT, under which a second server would silently share the port.
void SetSocketOptions(socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// The library's own limit misses bodies that are chunked or compressed.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& reader, size_t keep) {
    std::string body;
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    if (!hasBody || request.is_multipart_form_data()) return body;

    size_t received = 0;
    reader([&](const char* bytes, size_t count) {
        body.append(bytes, std::min(count, keep - body.size()));
        received += count;
        return received <= kMaxDrainedBytes;
    });
    return body;
}

void Answer(const platform::HttpHandler& handler, const httplib::Request& request, std::string body,
            httplib::Response& response) {
    const auto reply = handler({.method = request.method,
                                .url = request.target,
                                .authorization = request.get_header_value("Authorization"),
                                .body = std::move(body)});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

void Route(httplib::Server& server, size_t maxBodyBytes, const platform::HttpHandler& handler) {
    const auto withBody = [=](const httplib::Request& request, httplib::Response& response,
                              const httplib::ContentReader& reader) {
        Answer(handler, request, ReadBody(request, reader, maxBodyBytes + 1), response);
    };
    // The bound keeps a long path from overflowing the stack of the regular-expression matcher.
    const std::string anyPath = ".{0,1024}";
    server.Post(anyPath, withBody).Put(anyPath, withBody).Patch(anyPath, withBody).Delete(anyPath, withBody);
    server.Get(anyPath, [=](const httplib::Request& request, httplib::Response& response) {
        Answer(handler, request, {}, response);
    });
}

int Bind(httplib::Server& server, const HttpServer::Address& address) {
    const auto& [host, wanted] = address;
    const int port = wanted == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, wanted) ? wanted : -1);
    if (port < 0) {
        throw std::runtime_error(fmt::format(
            "Cannot listen on {} port {}: the port is in use or not allowed, or the host is not this machine", host,
            wanted));
    }
    return port;
}

}  // namespace

HttpServer::HttpServer(const Address& address, size_t maxBodyBytes, platform::HttpHandler handler)
    : server(std::make_unique<httplib::Server>()) {
    server->set_socket_options(SetSocketOptions);
    server->set_tcp_nodelay(true);
    server->set_payload_max_length(kMaxDrainedBytes);
    // An idle connection would hold one of the few threads, and hold up the stop.
    server->set_keep_alive_max_count(1);
    Route(*server, maxBodyBytes, handler);

    port = Bind(*server, address);
    const bool isIpv6 = address.host.find(':') != std::string::npos;
    url = fmt::format("http://{}:{}", isIpv6 ? '[' + address.host + ']' : address.host, port);

    // A stop that came before the listening began would be lost.
    listening = std::async(std::launch::async, [this] { server->listen_after_bind(); });
    while (!server->is_running() && listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
}

HttpServer::~HttpServer() {
    server->stop();
    listening.wait();
}

}  // namespace quorvex::backend
