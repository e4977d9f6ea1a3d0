#pragma once
// Compact JSON text written straight from the values, byte for byte what JsonText::Dump gives
// for the document the same values would build, without building it. An object that would be
// given one member name twice (a document keeps the first place and the later value) cannot be
// streamed: Name throws RepeatedMember, and the caller builds the document instead.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonValue.h"

namespace Platform {

class JsonTextWriter {
public:
    struct RepeatedMember {};

    // Appends to out; out holds the whole text once Finish is called or the writer is gone.
    explicit JsonTextWriter(std::string& out);
    ~JsonTextWriter();
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The next member's name. unique: the caller knows no other member of this object has it.
    void Name(std::string_view name, bool unique = false);

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    // The codecs write the non-finite numbers as their names; here they are null, as in Dump.
    void Double(double value);
    // Valid UTF-8 is written as it is; anything else as the document would hold it.
    void String(std::string_view text);
    void Value(const JsonValue& value);
    // Cuts out to the text written so far; writing may go on after.
    void Finish();

private:
    struct Frame {
        bool object = false;
        std::size_t count = 0;
        std::vector<std::uint64_t> names;  // hashes of the member names written so far
    };
    class Library;

    void BeforeValue();
    // Room for count more bytes at the end of the text written.
    char* Room(std::size_t count);
    void Put(char c);
    void Put(std::string_view text);
    void Quoted(std::string_view text);
    void Escaped(std::string_view text);
    Library& Fallback();

    std::string& out_;
    // The end of the text written: out_ runs past it, grown ahead so that bytes are put in
    // place instead of appended one call at a time.
    std::size_t end_ = 0;
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    bool afterName_ = false;
    std::unique_ptr<Library> library_;
};

}  // namespace Platform
