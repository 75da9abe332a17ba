/*
 * Keeps blocks of text or bytes in one table and names them by numeric handles. OfText and OfSize
 * add a block and wrap its handle in a GlobalBlock, whose destructor removes it. BlockText and
 * BlockBytes only look a block up, and answer empty for a handle that names none.
 */
#include "platform/global_memory.h"

#include <limits>
#include <optional>
#include <vector>

namespace platform {
namespace {

/// A block has only one of the two.
struct Contents {
    QString Text;
    std::vector<std::byte> Bytes;
};

class BlockTable {
public:
    /// 0 when every handle is taken.
    Handle Add(Contents contents) {
        if (unused_.empty()) {
            // The new index must still fit in a Handle, or the cast below would wrap round to a
            // number already given out.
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

    // The check keeps 0, unknown and already freed handles out of unused_; a handle listed there
    // twice would be given to two blocks.
    void Remove(Handle handle) {
        if (!Find(handle))
            return;
        blocks_[handle].reset();
        unused_.push_back(handle);
    }

    /// Null for a handle that names no block.
    Contents* Find(Handle handle) {
        if (handle >= blocks_.size())
            return nullptr;
        std::optional<Contents>& block = blocks_[handle];
        return block ? &*block : nullptr;
    }

    // Handle 0 is taken off last: four slots with one unused make two live blocks.
    int Count() const { return static_cast<int>(blocks_.size() - unused_.size()) - 1; }

private:
    std::vector<std::optional<Contents>> blocks_{1}; // handle 0 stays empty
    std::vector<Handle> unused_;
};

BlockTable& Blocks() {
    // Never destroyed: other libraries' globals free their blocks at exit.
    static BlockTable& table = *new BlockTable;
    return table;
}

} // namespace

QString BlockText(Handle handle) {
    const Contents* block = Blocks().Find(handle);
    return block ? block->Text : QString();
}

std::span<std::byte> BlockBytes(Handle handle) {
    Contents* block = Blocks().Find(handle);
    return block ? std::span(block->Bytes) : std::span<std::byte>();
}

int LiveBlockCount() {
    return Blocks().Count();
}

GlobalBlock::~GlobalBlock() {
    Blocks().Remove(handle_);
}

GlobalBlock GlobalBlock::Adopt(Handle handle) {
    // A handle that names no block becomes 0, which Remove passes over in the destructor.
    return GlobalBlock(Blocks().Find(handle) ? handle : 0);
}

GlobalBlock GlobalBlock::OfText(QStringView text) {
    return GlobalBlock(Blocks().Add({.Text = text.toString()}));
}

GlobalBlock GlobalBlock::OfSize(std::size_t size) {
    return GlobalBlock(Blocks().Add({.Bytes = std::vector<std::byte>(size)}));
}

} // namespace platform
