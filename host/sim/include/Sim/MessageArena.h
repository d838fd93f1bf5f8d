#pragma once

#include <cstddef>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace Sim {

/// The memory of one answer message: the frame and every block or text it points to. Wipe runs
/// the destructors, overwrites the bytes and frees them, so a reader that kept a pointer past its
/// callback reads freed memory (which the sanitizer reports).
class MessageArena
{
public:
    MessageArena() = default;
    ~MessageArena() { Wipe(); }

    MessageArena(const MessageArena&) = delete;
    MessageArena& operator=(const MessageArena&) = delete;

    /// A value-initialised T (zero-filled first, so plain frames start as {}).
    template <typename T> T* Make()
    {
        void* memory = allocate(sizeof(T));
        T* object = new (memory) T();
        m_blocks.back().destroy = [](void* p) { static_cast<T*>(p)->~T(); };
        return object;
    }
    /// size zeroed bytes.
    unsigned char* Bytes(size_t size) { return static_cast<unsigned char*>(allocate(size)); }
    /// A zero-terminated copy of text.
    const char* Text(const std::string& text);

    void Wipe();

private:
    struct Block
    {
        void* memory = nullptr;
        size_t size = 0;
        void (*destroy)(void*) = nullptr;
    };

    void* allocate(size_t size);

    std::vector<Block> m_blocks;
};

} // namespace Sim
