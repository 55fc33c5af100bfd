// CApplicationListener: the listener interface of the application's event source, told
// once, without an argument, when the main loop has ended. Not owned by the source.
#pragma once

class CApplicationListener
{
public:
    virtual ~CApplicationListener() = default;
    virtual void OnApplicationEnd() = 0;
};
