/*
 * Builds the multipart/form-data body of a request as a list of text chunks and serves it through
 * a read-only stream that reports upload progress. encode lays out each field part, then each file
 * part with its content cut into 64 KiB pieces, then the closing delimiter, summing the chunk
 * sizes into contentLength. bodyStream wraps a copy of those chunks in a ProgressStream whose
 * total is that length. The boundary is drawn once in the constructor, so every encode of the same
 * object uses the same boundary.
 */
#include "foundation/rest/multipart_request_file.h"

#include <QIODevice>
#include <QRandomGenerator>

namespace foundation::rest {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Each call gives the fixed prefix followed by 32 characters, each drawn from the 36 lower-case
// letters and digits.
std::string randomBoundary() {
  static constexpr char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string boundary = "wd-http-boundary-";
  for (int i = 0; i < 32; ++i) boundary += alphabet[QRandomGenerator::global()->bounded(36)];
  return boundary;
}

// Header values may not break the part's header block.
std::string quotedHeaderValue(const std::string& value) {
  // CR, LF and the double quote become percent escapes, so a"b gives a%22b; every other byte
  // passes unchanged.
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\r':
        out += "%0D";
        break;
      case '\n':
        out += "%0A";
        break;
      case '"':
        out += "%22";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

// Random access goes only as far as the start: reset and seek(0) rewind the stream so the body can
// be read again from its first chunk, while a seek to any other position fails.
class ProgressStream : public QIODevice {
 public:
  ProgressStream(std::vector<std::string> chunks, int64_t total, ProgressCallback onProgress, QObject* parent)
      : QIODevice(parent), _chunks(std::move(chunks)), _total(total), _onProgress(std::move(onProgress)) {
    open(QIODevice::ReadOnly);
  }

  bool isSequential() const override { return false; }
  qint64 size() const override { return _total; }
  bool reset() override {
    _chunk = 0;
    _offset = 0;
    _sent = 0;
    return QIODevice::reset();
  }
  bool seek(qint64 pos) override {
    if (pos != 0) return false;
    return reset();
  }
  bool atEnd() const override { return _chunk >= _chunks.size(); }
  // The bytes not yet handed on plus whatever the base class holds in its buffer.
  qint64 bytesAvailable() const override { return _total - _sent + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 maxSize) override {
    // Returning -1 once every chunk is handed on marks the end of the stream.
    if (_chunk >= _chunks.size()) return -1;
    // Hands on at most the rest of one chunk per call, so progress is reported chunk by chunk.
    const std::string& chunk = _chunks[_chunk];
    const auto n = std::min<qint64>(maxSize, static_cast<qint64>(chunk.size() - _offset));
    std::copy_n(chunk.data() + _offset, n, data);
    _offset += static_cast<std::size_t>(n);
    // Moving to the next chunk as soon as one is used up keeps atEnd true exactly when the last
    // chunk has been read.
    if (_offset >= chunk.size()) {
      ++_chunk;
      _offset = 0;
    }
    _sent += n;
    // The callback gets the running byte count after every read, so with a 64 KiB maxSize a 150
    // KiB body reports 65536, 131072 and finally the total.
    if (_onProgress) _onProgress(_sent, _total);
    return n;
  }
  // The device is opened read-only in the constructor, so any write fails.
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  std::vector<std::string> _chunks;
  std::size_t _chunk = 0;
  std::size_t _offset = 0;
  int64_t _sent = 0;
  int64_t _total;
  ProgressCallback _onProgress;
};

}  // namespace

inline namespace common {

MultipartRequestFile::MultipartRequestFile(std::string method, std::string url, ProgressCallback onProgress)
    : onProgress(std::move(onProgress)), _boundary(randomBoundary()) {
  this->method = std::move(method);
  this->url = std::move(url);
}

MultipartRequestFile::Encoded MultipartRequestFile::encode() const {
  Encoded encoded;
  encoded.contentType = "multipart/form-data; boundary=" + _boundary;
  // Keeps contentLength equal to the sum of the chunk sizes, which the stream later reports as its
  // size and progress total.
  auto add = [&](std::string chunk) {
    encoded.contentLength += static_cast<int64_t>(chunk.size());
    encoded.chunks.push_back(std::move(chunk));
  };
  // Fields come from a map, so they go out in key order and before every file; names are escaped,
  // values are not.
  for (const auto& [name, value] : fields) {
    add("--" + _boundary + "\r\ncontent-disposition: form-data; name=\"" + quotedHeaderValue(name) +
        "\"\r\n\r\n");
    add(value + "\r\n");
  }
  for (const auto& file : files) {
    add("--" + _boundary + "\r\ncontent-type: " + quotedHeaderValue(file.contentType) +
        "\r\ncontent-disposition: form-data; name=\"" + quotedHeaderValue(file.field) + "\"; filename=\"" +
        quotedHeaderValue(file.filename) + "\"\r\n\r\n");
    // A 150 KiB content gives pieces of 64, 64 and 22 KiB; empty content adds no piece, only the
    // part headers and the trailing CRLF.
    for (std::size_t pos = 0; pos < file.content.size(); pos += kChunkSize) {
      add(file.content.substr(pos, kChunkSize));
    }
    add("\r\n");
  }
  // The delimiter with two trailing dashes ends the body.
  add("--" + _boundary + "--\r\n");
  return encoded;
}

QIODevice* MultipartRequestFile::bodyStream(const Encoded& encoded, QObject* parent) const {
  // The chunks are copied into the stream, so it stays valid after encoded is gone; the returned
  // device is already open.
  return new ProgressStream(encoded.chunks, encoded.contentLength, onProgress, parent);
}

}  // namespace common

}  // namespace foundation::rest
