#include "platform/global_memory.h"

#include <limits>
#include <variant>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::byte>;
using Contents = std::variant<std::monostate, QString, Bytes>;

class BlockTable {
public:
    /// 0 when every handle is taken.
    Handle Add(Contents contents) {
        if (unused_.empty()) {
            if (blocks_.size() > std::numeric_limits<Handle>::max())
                return 0;
            unused_.push_back(static_cast<Handle>(blocks_.size()));
            blocks_.emplace_back();
        }
        const Handle handle = unused_.back();
        unused_.pop_back();
        blocks_[handle] = std::move(contents);
        return handle;
    }

    void Remove(Handle handle) {
        if (!Holds(handle))
            return;
        blocks_[handle] = std::monostate();
        unused_.push_back(handle);
    }

    bool Holds(Handle handle) const {
        return handle < blocks_.size() && !std::holds_alternative<std::monostate>(blocks_[handle]);
    }

    template <class T>
    T* Find(Handle handle) {
        return handle < blocks_.size() ? std::get_if<T>(&blocks_[handle]) : nullptr;
    }

    int Count() const { return static_cast<int>(blocks_.size() - unused_.size()) - 1; }

private:
    std::vector<Contents> blocks_{1}; // handle 0 stays empty
    std::vector<Handle> unused_;
};

BlockTable& Blocks() {
    // Never destroyed: other libraries' globals free their blocks at exit.
    static BlockTable& table = *new BlockTable;
    return table;
}

} // namespace

QString BlockText(Handle handle) {
    const QString* text = Blocks().Find<QString>(handle);
    return text ? *text : QString();
}

std::span<std::byte> BlockBytes(Handle handle) {
    Bytes* bytes = Blocks().Find<Bytes>(handle);
    return bytes ? std::span(*bytes) : std::span<std::byte>();
}

int LiveBlockCount() {
    return Blocks().Count();
}

GlobalBlock::~GlobalBlock() {
    Blocks().Remove(handle_);
}

GlobalBlock GlobalBlock::Adopt(Handle handle) {
    return GlobalBlock(Blocks().Holds(handle) ? handle : 0);
}

GlobalBlock GlobalBlock::OfText(QStringView text) {
    return GlobalBlock(Blocks().Add(text.toString()));
}

GlobalBlock GlobalBlock::OfSize(std::size_t size) {
    return GlobalBlock(Blocks().Add(Bytes(size)));
}

} // namespace platform
