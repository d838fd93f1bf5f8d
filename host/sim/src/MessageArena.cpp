#include <Sim/MessageArena.h>

#include <cstring>

namespace Sim {

const char* MessageArena::Text(const std::string& text)
{
    auto* bytes = static_cast<char*>(allocate(text.size() + 1));
    std::memcpy(bytes, text.data(), text.size());
    return bytes;
}

void MessageArena::Wipe()
{
    // Newest first: a block may point into an older one, never the other way round.
    for (auto it = m_blocks.rbegin(); it != m_blocks.rend(); ++it) {
        if (it->destroy)
            it->destroy(it->memory);
        std::memset(it->memory, 0xA5, it->size);
        ::operator delete(it->memory);
    }
    m_blocks.clear();
}

void* MessageArena::allocate(size_t size)
{
    void* memory = ::operator new(size == 0 ? 1 : size);
    std::memset(memory, 0, size);
    m_blocks.push_back({memory, size, nullptr});
    return memory;
}

} // namespace Sim
