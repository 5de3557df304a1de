// Frames and messages of the host socket, byte for byte.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "pelmor_connection/sockets/answer_message.h"
#include "pelmor_connection/sockets/frame_reader.h"
#include "pelmor_connection/sockets/models/data_frame.h"

using namespace pelmor_connection;
using foundation::Json;

namespace {

// Id bytes 1 to 16, so a frame's id can be checked byte by byte against its index.
MyUuid fixedId() {
  MyUuid::Bytes bytes{};
  for (uint8_t i = 0; i < 16; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  return MyUuid(bytes);
}

// Carries a password, which the tests check stays out of toString().
std::shared_ptr<const TokenLoad> token() { return std::make_shared<TokenLoad>(TokenLoad{"L-1", "anna", "Geheim!"}); }

// Always a GET with a single Api-Key header; only the path, the parameters and the body vary.
OutgoingData request(const std::string& path, std::vector<IQueryParam> params = {},
                     std::shared_ptr<const Json> body = nullptr) {
  return OutgoingData(token(), "GET", path, {{"Api-Key", "k"}}, std::move(body), params);
}

TEST(DataFrameTest, FramesWithoutPayloadAreSeventeenBytes) {
  // The layout is one type byte and 16 id bytes; a type without payload gets no length field, so 1
  // + 16 = 17.
  const std::string bytes = DataFrame{fixedId(), FrameType::endTransmission, std::nullopt}.getBytes();
  ASSERT_EQ(bytes.size(), 17u);
  EXPECT_EQ(bytes[0], 0);
  for (int i = 1; i < 17; ++i) EXPECT_EQ(static_cast<uint8_t>(bytes[i]), i);
}

TEST(DataFrameTest, PayloadLengthIsLittleEndianAfterTheId) {
  // Pad the body until the message's JSON text is exactly 300 characters.
  std::size_t padding = 0;
  // Each 'x' adds exactly one character of JSON text, so adding the shortfall reaches 300 in one
  // step unless escaping differs; ASSERT_LT stops the loop on overshoot.
  for (;;) {
    auto body = std::make_shared<const Json>(std::string(padding, 'x'));
    const auto data = request("/v1/companies", {}, body);
    const std::size_t length = latin1JsonPayload(data.toJson()).size();
    if (length == 300) {
      const std::string bytes = DataFrame{fixedId(), FrameType::jsonData, data}.getBytes();
      // 17 header bytes, 4 length bytes and 300 payload bytes: 321.
      ASSERT_EQ(bytes.size(), 321u);
      // 300 is 0x012C, so its little-endian bytes are 2C 01 00 00.
      EXPECT_EQ(bytes.substr(17, 4), std::string("\x2C\x01\x00\x00", 4));
      EXPECT_EQ(bytes[0], 2);
      EXPECT_EQ(bytes.substr(21), latin1JsonPayload(data.toJson()));
      return;
    }
    ASSERT_LT(length, 300u);
    padding += 300 - length;
  }
}

TEST(DataFrameTest, CharactersAboveLatin1TravelAsEscapes) {
  const Json value = Json::array({"ä", "ł", "€", "😀"});
  EXPECT_EQ(latin1JsonPayload(value), "[\"\xE4\",\"\\u0142\",\"\\u20ac\",\"\\ud83d\\ude00\"]");
  // The host reads the escapes back as the same characters.
  EXPECT_EQ(Json::parse("[\"\\u0142\",\"\\u20ac\",\"\\ud83d\\ude00\"]"), Json::array({"ł", "€", "😀"}));
}

TEST(OutgoingDataTest, UriAndUrlFromPathAndParameters) {
  const auto plain = request("/v1/companies");
  EXPECT_EQ(plain.uri(), "/v1/companies");
  EXPECT_EQ(plain.url(), "/v1/companies");
  // With no body, the message has no body key at all rather than a null one.
  EXPECT_FALSE(plain.toJson().contains("body"));

  const auto repeated = request("/v1/companies/Muster GmbH/documents",
                                {{"fields", "a b,c"}, {"limit", "5"}, {"fields", "second"}});
  // uri encodes a path space as %20, a query space as + and a comma as %2C, and keeps only the
  // first value of a repeated key. url keeps the raw text and every parameter in order.
  EXPECT_EQ(repeated.uri(), "/v1/companies/Muster%20GmbH/documents?fields=a+b%2Cc&limit=5");
  EXPECT_EQ(repeated.url(), "/v1/companies/Muster GmbH/documents?fields=a b,c&limit=5&fields=second");

  const auto withBody = request("/v1/token", {}, std::make_shared<const Json>(Json::object({{"a", 1}})));
  EXPECT_EQ(foundation::toJsonText(withBody.toJson()),
            R"({"tokenLoad":{"license":"L-1","user":"anna","pass":"Geheim!"},"method":"GET","uri":"/v1/token",)"
            R"("url":"/v1/token","headers":{"Api-Key":"k"},"body":{"a":1}})");
  EXPECT_EQ(withBody.toString().find("Geheim!"), std::string::npos);
  EXPECT_EQ(withBody.toString().find("Api-Key: k"), std::string::npos);
}

// Builds frames by hand, independently of DataFrame, with all 16 id bytes set to idByte.
std::string frameBytes(FrameType type, uint8_t idByte, const std::string& payload) {
  std::string bytes(1, static_cast<char>(type));
  bytes += std::string(16, static_cast<char>(idByte));
  if (carriesPayload(type)) {
    const auto n = static_cast<uint32_t>(payload.size());
    // Shift k emits byte k of the length, least significant first; a length of 300 gives 2C 01 00
    // 00.
    for (int k = 0; k < 4; ++k) bytes += static_cast<char>((n >> (8 * k)) & 0xFF);
    bytes += payload;
  }
  return bytes;
}

TEST(FrameReaderTest, CompleteFramesAndAnIncompleteRest) {
  const std::string first = frameBytes(FrameType::jsonData, 7, R"({"response":"{}","statusCode":200})");
  const std::string second = frameBytes(FrameType::endTransmission, 7, "");
  const std::string stream = first + second;
  // Splits the stream in the middle of the second frame, so one frame is complete and one is not.
  const std::size_t cut = first.size() + second.size() / 2;

  auto one = readFrames(std::string_view(stream).substr(0, cut));
  ASSERT_EQ(one.frames.size(), 1u);
  EXPECT_EQ(one.frames[0].frameType, FrameType::jsonData);
  EXPECT_EQ(one.frames[0].data, R"({"response":"{}","statusCode":200})");
  EXPECT_EQ(one.frames[0].requestId, std::vector<uint8_t>(16, 7));
  // The incomplete bytes come back untouched so the caller can prepend them to the next read.
  EXPECT_EQ(one.rest, stream.substr(first.size(), second.size() / 2));

  auto two = readFrames(one.rest + stream.substr(cut));
  ASSERT_EQ(two.frames.size(), 1u);
  EXPECT_EQ(two.frames[0].frameType, FrameType::endTransmission);
  EXPECT_TRUE(two.frames[0].data.empty());
  EXPECT_TRUE(two.rest.empty());

  // Three frames cut short. 16 bytes lack the 17th header byte. 20 bytes of a jsonData frame lack
  // the last length byte. 23 bytes of a fileData frame with 3 payload bytes lack its last byte.
  for (const std::string& partial : {std::string(16, '\0'), std::string(1, '\2') + std::string(19, '\0'),
                                     frameBytes(FrameType::fileData, 1, "abc").substr(0, 23)}) {
    auto result = readFrames(partial);
    EXPECT_TRUE(result.frames.empty());
    EXPECT_EQ(result.rest, partial);
  }
}

TEST(FrameReaderTest, TheRestTellsItsFrameSizeOnceTheHeaderHasIt) {
  const std::string file = frameBytes(FrameType::fileData, 3, std::string(100, 'f'));
  // The 21st byte completes the length: 21 header bytes + 100 payload = 121.
  EXPECT_EQ(readFrames(file.substr(0, 20)).restFrameSize, 0u);   // the length bytes are not all there
  EXPECT_EQ(readFrames(file.substr(0, 21)).restFrameSize, 121u);
  EXPECT_EQ(readFrames(file.substr(0, 120)).restFrameSize, 121u);
  EXPECT_EQ(readFrames(file).restFrameSize, 0u);
  // A timeout frame has no length field, so its size of 17 is known from the type byte alone.
  EXPECT_EQ(readFrames(file + frameBytes(FrameType::timeout, 3, "").substr(0, 5)).restFrameSize, 17u);
}

TEST(FrameReaderTest, BytesOutsideTheProtocolAreErrors) {
  std::string huge = frameBytes(FrameType::jsonData, 1, "");
  // Byte 20 is the most significant length byte, so the frame announces at least 0x7F000000 bytes.
  huge[20] = '\x7f';  // announces far more than the cap
  // An unknown type with a full header, an oversized length and a lone unknown type byte; on a
  // fault nothing is returned as frames or rest.
  for (const std::string& broken : {std::string(1, '\4') + std::string(20, '\0'), huge, std::string("\x09")}) {
    const FrameReadResult result = readFrames(broken);
    EXPECT_TRUE(result.fault.has_value());
    EXPECT_TRUE(result.frames.empty());
    EXPECT_TRUE(result.rest.empty());
  }
}

// The frames before a fault in the same buffer are handed over; nothing after it is.
TEST(FrameReaderTest, FramesBeforeAFaultAreKept) {
  const std::string answer = frameBytes(FrameType::jsonData, 5, R"({"response":"ok","statusCode":200})") +
                             frameBytes(FrameType::endTransmission, 5, "");
  std::string huge = frameBytes(FrameType::fileData, 6, "");
  huge[20] = '\x7f';
  // The timeout frame after each kind of garbage is never delivered, since reading stops at the
  // fault.
  for (const std::string& garbage : {std::string("\x09garbage"), huge + "more", std::string("\xFF")}) {
    const FrameReadResult result = readFrames(answer + garbage + frameBytes(FrameType::timeout, 7, ""));
    ASSERT_EQ(result.frames.size(), 2u);
    EXPECT_EQ(result.frames[0].frameType, FrameType::jsonData);
    EXPECT_EQ(result.frames[0].data, R"({"response":"ok","statusCode":200})");
    EXPECT_EQ(result.frames[1].frameType, FrameType::endTransmission);
    EXPECT_TRUE(result.fault.has_value());
    EXPECT_TRUE(result.rest.empty());
  }
  // The same two frames without garbage raise no fault.
  EXPECT_FALSE(readFrames(answer).fault.has_value());
}

// The same frames whatever blocks the stream arrives in; a fault drops what is held.
TEST(FrameAssemblerTest, BlocksOfAnySizeGiveTheSameFrames) {
  const std::string first = frameBytes(FrameType::jsonData, 5, R"({"response":"ok","statusCode":200})");
  const std::string second = frameBytes(FrameType::fileData, 5, std::string(300, 'f'));
  const std::string stream = first + second + frameBytes(FrameType::endTransmission, 5, "");
  // Nothing is held where a block ends at the end of a frame.
  const auto endsAFrame = [&](std::size_t at) {
    return at == first.size() || at == first.size() + second.size() || at >= stream.size();
  };
  // Block sizes of 1 byte, 7, exactly one payload header (21), 64 and the whole stream.
  for (const std::size_t block : {std::size_t{1}, std::size_t{7}, std::size_t{21}, std::size_t{64}, stream.size()}) {
    SCOPED_TRACE(block);
    FrameAssembler assembler;
    std::vector<IncommingData> frames;
    // substr clamps the last block at the end of the stream.
    for (std::size_t at = 0; at < stream.size(); at += block) {
      FrameAssembler::Frames read = assembler.push(std::string_view(stream).substr(at, block));
      EXPECT_FALSE(read.fault.has_value());
      for (auto& frame : read.frames) frames.push_back(std::move(frame));
      EXPECT_EQ(assembler.partialBytes() == 0, endsAFrame(at + block));
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].data, R"({"response":"ok","statusCode":200})");
    EXPECT_EQ(frames[1].data, std::string(300, 'f'));
    EXPECT_EQ(frames[2].frameType, FrameType::endTransmission);
  }

  FrameAssembler assembler;
  // 30 bytes are the 21-byte header and 9 payload bytes of the first frame, so nothing is complete
  // yet.
  EXPECT_TRUE(assembler.push(stream.substr(0, 30)).frames.empty());
  // The block completes the first frame, then adds an unknown type byte. The frame is still handed
  // over with the fault, and the held bytes are dropped.
  const FrameAssembler::Frames broken = assembler.push(stream.substr(30, first.size() - 30) + "\x09");
  EXPECT_EQ(broken.frames.size(), 1u);
  EXPECT_TRUE(broken.fault.has_value());
  EXPECT_EQ(assembler.partialBytes(), 0u);
}

// The answer message as a parsed object reads it: the last value of a key counts, nested keys of the same
// name and values of another kind do not.
TEST(AnswerMessageTest, ResponseTextAndStatusCode) {
  struct Case {
    std::string payload;
    // nullopt stands for a key that is absent or holds a value of the wrong kind.
    std::optional<std::string> response;
    std::optional<int> statusCode;
  };
  // The accepted status codes lie between 0 and 999. -1, 1000, 200.0, a string and 2^63 give none.
  // An object as the last response value hides the text before it.
  const std::vector<Case> cases = {
      {R"({"response":"{\"a\":[1,2]}","statusCode":200})", R"({"a":[1,2]})", 200},
      {R"({"statusCode":404,"extra":{"response":"inner","statusCode":1},"response":"x"})", "x", 404},
      {R"({"response":"Gr\u00fc\u00dfe \ud83d\ude00","statusCode":0})", "Grüße 😀", 0},
      {R"({"response":"first","response":"last","statusCode":201,"statusCode":202})", "last", 202},
      {R"({"response":"text","response":{"nested":"object"}})", std::nullopt, std::nullopt},
      {R"({"response":5,"statusCode":"200"})", std::nullopt, std::nullopt},
      {R"({"response":null,"statusCode":200.0})", std::nullopt, std::nullopt},
      {R"({"response":["a"],"statusCode":1000})", std::nullopt, std::nullopt},
      {R"({"statusCode":-1})", std::nullopt, std::nullopt},
      {R"({"statusCode":9223372036854775808})", std::nullopt, std::nullopt},
      {R"({"statusCode":999,"response":""})", "", 999},
      {"{}", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.payload);
    const std::optional<AnswerMessage> message = decodeAnswerMessage(c.payload);
    // Any JSON object gives a message, even one with neither key.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->response, c.response);
    EXPECT_EQ(message->statusCode, c.statusCode);
  }
}

TEST(AnswerMessageTest, AnythingButAJsonObjectIsNoMessage) {
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  // 256 arrays inside the object make 257 levels and fail; the 255 of limitInside make 256 levels
  // and are read.
  const std::string deepInside = R"({"response":"x","a":)" + std::string(256, '[') + std::string(256, ']') + "}";
  const std::string limitInside = R"({"response":"x","a":)" + std::string(255, '[') + std::string(255, ']') + "}";
  // Empty text, non-objects, an unclosed object, trailing text, an invalid UTF-8 byte, a number
  // beyond a double and too deep a nesting.
  for (const std::string& payload :
       {std::string(), std::string("[]"), std::string(R"("response")"), std::string("200"), std::string("null"),
        std::string(R"({"response":"x")"), std::string(R"({"response":"x"} trailing)"),
        std::string("{\"response\":\"\xff\"}"), std::string(R"({"response":"x","n":1e999})"), deep, deepInside}) {
    SCOPED_TRACE(payload.substr(0, 40));
    EXPECT_FALSE(decodeAnswerMessage(payload).has_value());
  }
  EXPECT_EQ(decodeAnswerMessage(limitInside)->response, "x") << "nesting up to the limit is read";
}

TEST(MyUuidTest, EqualityHashAndRandomVersion4) {
  const MyUuid id = fixedId();
  std::vector<uint8_t> longer(id.bytes().begin(), id.bytes().end());
  longer.push_back(99);
  // Equality compares only the first 16 bytes, so a longer vector with the same start matches
  // while a 15-byte one does not.
  EXPECT_TRUE(id == longer);
  EXPECT_FALSE(id == std::vector<uint8_t>(id.bytes().begin(), id.bytes().begin() + 15));
  EXPECT_EQ(id.hashCode(), 136);  // 1 + ... + 16
  // Default construction draws random ids, so two are expected to differ.
  const MyUuid a, b;
  EXPECT_NE(a, b);
  // The high nibble of byte 6 is the version (4). The top two bits of byte 8 are the variant, 10
  // in binary.
  EXPECT_EQ(a.bytes()[6] >> 4, 4);
  EXPECT_EQ(a.bytes()[8] & 0xC0, 0x80);
  EXPECT_EQ(toString(FrameType::fileData), "FrameType.fileData");
}

}  // namespace
