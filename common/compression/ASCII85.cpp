#include "common/compression/ASCII85.h"

namespace ZazeZode::Common {

namespace {

constexpr std::int64_t DecodeError = 1;

bool IsSkipped(char c) {
    return c == '\0' || c == '\b' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

}  // namespace

std::string ASCII85::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size() / 4 * 5 + bytes.size() / 50 + 16);
    linePos_ = 0;
    tuple_ = 0;
    if (enforceMarks_) AppendMark(out, prefixMark_);

    int count = 0;
    for (std::uint8_t b : bytes) {
        tuple_ |= static_cast<std::uint32_t>(b) << (24 - count * 8);
        if (++count < 4) continue;
        if (tuple_ == 0) {
            AppendChar(out, 'z');
        } else {
            EncodeBlock(out, 5);
        }
        tuple_ = 0;
        count = 0;
    }
    // A partial group keeps only the digits its bytes determine, and never becomes "z".
    if (count > 0) EncodeBlock(out, count + 1);

    if (enforceMarks_) AppendMark(out, suffixMark_);
    return out;
}

Utils::AsyncResult<std::vector<std::uint8_t>> ASCII85::Decode(std::string_view text) {
    using Result = Utils::AsyncResult<std::vector<std::uint8_t>>;
    const bool hasPrefix = text.starts_with(prefixMark_);
    const bool hasSuffix = text.ends_with(suffixMark_);
    if (enforceMarks_ && !(hasPrefix && hasSuffix)) {
        return Result::Failure(DecodeError, "ASCII85 encoded data should begin with '" +
                                                prefixMark_ + "' and end with '" + suffixMark_ +
                                                "'");
    }
    // Removed one after the other, so marks that overlap in a short text never overrun it.
    if (hasPrefix) text.remove_prefix(prefixMark_.size());
    if (text.ends_with(suffixMark_)) text.remove_suffix(suffixMark_.size());

    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 5 * 4 + 4);
    tuple_ = 0;
    int count = 0;
    for (char c : text) {
        if (IsSkipped(c)) continue;
        if (c == 'z') {
            if (count != 0) {
                return Result::Failure(DecodeError,
                                       "The character 'z' is invalid inside an ASCII85 block.");
            }
            out.insert(out.end(), 4, 0);
            continue;
        }
        if (c < '!' || c > 'u') {
            return Result::Failure(DecodeError, std::string("Bad character '") + c +
                                                    "' found. ASCII85 only allows characters "
                                                    "'!' to 'u'.");
        }
        tuple_ += (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - asciiOffset_) *
                  pow85_[count];
        if (++count == 5) {
            DecodeBlock(out, 4);
            tuple_ = 0;
            count = 0;
        }
    }

    if (count == 1) {
        return Result::Failure(DecodeError,
                               "The last block of ASCII85 data cannot be a single byte.");
    }
    if (count > 1) {
        // Rounds the missing digits up, so the bytes the group does carry come out exact.
        tuple_ += pow85_[count - 1];
        DecodeBlock(out, count - 1);
    }
    return Result(std::move(out));
}

void ASCII85::EncodeBlock(std::string& out, int count) {
    std::uint32_t value = tuple_;
    for (int i = 4; i >= 0; --i) {
        encodedBlock_[i] = static_cast<std::uint8_t>(value % 85 + asciiOffset_);
        value /= 85;
    }
    for (int i = 0; i < count; ++i) AppendChar(out, static_cast<char>(encodedBlock_[i]));
}

void ASCII85::DecodeBlock(std::vector<std::uint8_t>& out, int bytes) {
    for (int i = 0; i < 4; ++i)
        decodedBlock_[i] = static_cast<std::uint8_t>(tuple_ >> (24 - 8 * i));
    out.insert(out.end(), decodedBlock_.begin(), decodedBlock_.begin() + bytes);
}

void ASCII85::AppendChar(std::string& out, char c) {
    out.push_back(c);
    ++linePos_;
    if (lineLength_ > 0 && linePos_ >= lineLength_) {
        out.push_back('\n');
        linePos_ = 0;
    }
}

void ASCII85::AppendMark(std::string& out, const std::string& mark) {
    const int length = static_cast<int>(mark.size());
    if (lineLength_ > 0 && linePos_ + length > lineLength_) {
        out.push_back('\n');
        linePos_ = 0;
    } else {
        linePos_ += length;
    }
    out += mark;
}

}  // namespace ZazeZode::Common
