#pragma once
// The portable form of a WM_COPYDATA exchange, over a local socket named like the host's window.
// Request: kind (unsigned 64 bits), byte length (unsigned 32 bits), then that many bytes of UTF-16LE text
// ending in a zero code unit. Reply: the host's answer as a signed 64-bit integer. All little-endian.
// Shared by the portable host platform and the stand-in host process of the tests.

#include <cstdint>
#include <optional>
#include <string>

#include <QByteArray>
#include <QtEndian>

#include "wd_desktop/win32/host_platform.h"

namespace wd_desktop::portable_copy_data {

inline constexpr qsizetype requestHeaderSize = 12;
inline constexpr qsizetype replySize = 8;
// Longer requests are refused; the host's texts are short.
inline constexpr std::uint32_t maxByteLength = 1 << 20;

struct Request {
  std::uint64_t kind = 0;
  std::uint32_t byteLength = 0;  // cbData as it arrived
  std::u16string text;           // up to its terminating zero
};

inline QByteArray encodeRequest(const CopyData& message) {
  QByteArray bytes(requestHeaderSize + message.cbData(), '\0');
  auto* data = reinterpret_cast<uchar*>(bytes.data());
  qToLittleEndian<quint64>(message.kind, data);
  qToLittleEndian<quint32>(message.cbData(), data + 8);
  for (std::size_t i = 0; i < message.text.size(); ++i) {
    qToLittleEndian<quint16>(message.text[i], data + requestHeaderSize + 2 * i);
  }
  return bytes;  // the terminating zero is already there
}

// True when the buffer starts with a request that can never be complete (too long or of odd length).
inline bool startsWithBadRequest(const QByteArray& buffer) {
  if (buffer.size() < requestHeaderSize) return false;
  const auto byteLength = qFromLittleEndian<quint32>(buffer.constData() + 8);
  return byteLength > maxByteLength || byteLength % 2 != 0;
}

// Takes the first request off the buffer once all its bytes are there.
inline std::optional<Request> takeRequest(QByteArray& buffer) {
  if (buffer.size() < requestHeaderSize || startsWithBadRequest(buffer)) return std::nullopt;
  Request request;
  request.kind = qFromLittleEndian<quint64>(buffer.constData());
  request.byteLength = qFromLittleEndian<quint32>(buffer.constData() + 8);
  if (buffer.size() < requestHeaderSize + request.byteLength) return std::nullopt;
  for (std::uint32_t i = 0; i < request.byteLength / 2; ++i) {
    const char16_t unit = qFromLittleEndian<quint16>(buffer.constData() + requestHeaderSize + 2 * i);
    if (unit == 0) break;
    request.text.push_back(unit);
  }
  buffer.remove(0, requestHeaderSize + request.byteLength);
  return request;
}

inline QByteArray encodeReply(std::int64_t reply) {
  QByteArray bytes(replySize, '\0');
  qToLittleEndian<qint64>(reply, bytes.data());
  return bytes;
}

inline std::optional<std::int64_t> decodeReply(const QByteArray& bytes) {
  if (bytes.size() < replySize) return std::nullopt;
  return qFromLittleEndian<qint64>(bytes.constData());
}

}  // namespace wd_desktop::portable_copy_data
