// Little-endian reads over a byte buffer, for the games' file formats. A
// read never touches memory past the end: bytes the data no longer holds
// read as missing, and the reader remembers that it was cut short.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

inline namespace common {

class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    size_t Position() const { return pos_; }
    bool AtEnd() const { return pos_ >= size_; }
    // Whether the next n bytes are all there.
    bool Has(size_t n) const { return !AtEnd() && size_ - pos_ >= n; }
    // Whether a read ran past the end.
    bool Cut() const { return cut_; }
    // Reads nothing more; the reader counts as cut short.
    void SkipToEnd() {
        pos_ = std::max(pos_, size_);
        cut_ = true;
    }

    // The next byte, or -1 past the end.
    int Byte() {
        if (AtEnd()) {
            cut_ = true;
            return -1;
        }
        return data_[pos_++];
    }
    // The next byte, 0 past the end.
    uint8_t U8() {
        const int b = Byte();
        return b < 0 ? 0 : static_cast<uint8_t>(b);
    }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    // Four bytes; those past the end count as 0.
    int32_t I32() {
        int32_t v = 0;
        Field(&v);
        return v;
    }

    // A field of sizeof(T) bytes (at most 4) read over *value: only the
    // bytes the data still holds replace the value's bytes, so a field cut
    // short keeps its high bytes. The position moves by the whole field.
    template <typename T>
    void Field(T* value) {
        static_assert(std::is_integral<T>::value && sizeof(T) <= 4, "a field of up to 4 bytes");
        uint32_t v = static_cast<std::make_unsigned_t<T>>(*value);
        for (size_t i = 0; i < sizeof(T); ++i, ++pos_) {
            if (pos_ >= size_) {
                cut_ = true;
                continue;
            }
            v &= ~(0xFFu << (8 * i));
            v |= static_cast<uint32_t>(data_[pos_]) << (8 * i);
        }
        *value = static_cast<T>(v);
    }
    // n bytes into dst, as many as are left; the position moves by n.
    void Bytes(uint8_t* dst, size_t n) {
        const size_t have = pos_ < size_ ? std::min(n, size_ - pos_) : 0;
        std::copy(data_ + pos_, data_ + pos_ + have, dst);
        if (have < n) cut_ = true;
        pos_ += n;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
    bool cut_ = false;
};

}  // namespace common
