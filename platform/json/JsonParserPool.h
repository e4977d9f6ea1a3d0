#pragma once
// While a pool is open, the parses of texts into documents (JsonText::Parse) keep their
// parser's buffers, many times a text's size, for the next text instead of allocating them
// anew: one parser for each parse running at the same time, grown to the largest text it has
// read. The last pool to close frees them all; without an open pool each parse has its own.
// Safe on any thread; pools may be nested.

namespace Platform {

class JsonParserPool {
public:
    JsonParserPool();
    ~JsonParserPool();
    JsonParserPool(const JsonParserPool&) = delete;
    JsonParserPool& operator=(const JsonParserPool&) = delete;
};

}  // namespace Platform
