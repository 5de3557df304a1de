#pragma once
// A multipart/form-data request, and its variant that reports upload progress.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QIODevice;
class QObject;

namespace foundation::rest {

// Names every API package takes over as its own (using namespace foundation::rest::common).
inline namespace common {

struct MultipartFile {
  std::string field;
  std::string filename;
  std::string contentType = "application/octet-stream";
  std::string content;
};

// The multipart body an operation hands to invokeAPI.
struct MultipartRequest {
  std::string method;
  std::string url;
  std::map<std::string, std::string> fields;
  std::vector<MultipartFile> files;
  std::map<std::string, std::string> headers;
};

using ProgressCallback = std::function<void(int64_t sent, int64_t total)>;

class MultipartRequestFile : public MultipartRequest {
 public:
  MultipartRequestFile(std::string method, std::string url, ProgressCallback onProgress);

  ProgressCallback onProgress;

  // The encoded body and its content type ("multipart/form-data; boundary=...").
  struct Encoded {
    std::string contentType;
    std::vector<std::string> chunks;
    int64_t contentLength = 0;
  };
  Encoded encode() const;

  // A readable stream over the encoded body that calls onProgress(sent, total) for each chunk it hands on.
  // The caller owns the device (give it a parent).
  QIODevice* bodyStream(const Encoded& encoded, QObject* parent) const;

 private:
  std::string _boundary;
};

}  // namespace common

}  // namespace foundation::rest
