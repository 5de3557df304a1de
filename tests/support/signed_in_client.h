#pragma once

// Puts a request client into the signed-in state: the company list has been read and the access token
// stays fresh however far a test moves the clock, so requests neither wait nor refresh.
namespace test_support {

template <class Client>
void markSignedIn(Client& client) {
  client.isVerified = true;
  client.accessTokenExpiry = client.clock().now().toLocal().addMicroseconds(10LL * 365 * 86'400'000'000LL);
}

}  // namespace test_support
