#pragma once

namespace ZtGUI {

/// The kit's single instance of T, made on first use. Make the first call on the GUI thread: the
/// instance belongs to the thread that made it.
template <typename T> class ZtSingleton
{
public:
    static T* Instance();

    ZtSingleton() = delete;
};

template <typename T> T* ZtSingleton<T>::Instance()
{
    static T instance;
    return &instance;
}

} // namespace ZtGUI
