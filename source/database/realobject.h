// IsReal: whether a database object stands for something: not null, and not the null object
// its database hands out for "none" (which answers IsValid false).
#pragma once

template <typename T>
bool IsReal(const T* pObject)
{
    return pObject != nullptr && pObject->IsValid();
}
