#pragma once

#include "platform/export.h"

#include <QString>

#include <cstddef>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

// Blocks that pass between the program and its libraries under 16-bit handles. A block holds a text
// or plain bytes and nothing of the library that made it, so it outlives that library safely.
namespace platform {

/// 0 is no block.
using Handle = quint16;

template <class T>
concept PlainRecord = std::is_trivially_copyable_v<T>;

/// The text of a block; empty for a handle that is no text block.
PLATFORM_API QString BlockText(Handle handle);

/// The bytes of a block, valid until it is freed; empty for a handle that is no byte block.
PLATFORM_API std::span<std::byte> BlockBytes(Handle handle);

/// The record in a block; null when the handle names no block that is large enough.
template <PlainRecord T>
T* BlockRecord(Handle handle) {
    const std::span<std::byte> bytes = BlockBytes(handle);
    return bytes.size() >= sizeof(T) ? reinterpret_cast<T*>(bytes.data()) : nullptr;
}

PLATFORM_API int LiveBlockCount();

/// Owns a block. To hand one over, the giver calls Release and the receiver Adopt.
class PLATFORM_API GlobalBlock {
public:
    GlobalBlock() = default;
    GlobalBlock(GlobalBlock&& other) noexcept : handle_(other.Release()) {}
    GlobalBlock& operator=(GlobalBlock other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~GlobalBlock();

    /// A handle that names no block gives an empty owner.
    static GlobalBlock Adopt(Handle handle);
    static GlobalBlock OfText(QStringView text);
    /// Zero-filled.
    static GlobalBlock OfSize(std::size_t size);

    template <PlainRecord T>
    static GlobalBlock OfRecord(const T& record) {
        GlobalBlock block = OfSize(sizeof record);
        if (block)
            std::memcpy(BlockBytes(block.handle_).data(), &record, sizeof record);
        return block;
    }

    explicit operator bool() const { return handle_ != 0; }
    Handle Get() const { return handle_; }
    [[nodiscard]] Handle Release() { return std::exchange(handle_, 0); }

    QString Text() const { return BlockText(handle_); }
    template <PlainRecord T>
    T* Record() const {
        return BlockRecord<T>(handle_);
    }

private:
    explicit GlobalBlock(Handle handle) : handle_(handle) {}

    Handle handle_ = 0;
};

} // namespace platform
