#pragma once
// A connected pair of local stream sockets, standing in for a client's connection in the HTTP kit's
// tests: the server side gets `ours`, the test plays the client on `peer`.

#include "UniqueFd.h"

#include <sys/socket.h>

struct SocketPair {
    VUZO::host::UniqueFd ours;
    VUZO::host::UniqueFd peer;
};

inline SocketPair socketPair() {
    int fds[2] = {-1, -1};
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds);
    return {VUZO::host::UniqueFd(fds[0]), VUZO::host::UniqueFd(fds[1])};
}
