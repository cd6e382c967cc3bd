// The body of one frame, received or outgoing. It crosses between the threads, so it has a single owner.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vorn {

class INetMessage {
public:
    virtual ~INetMessage() = default;

    virtual int GetLen() const = 0;
    virtual std::string_view GetBody() const = 0;
    virtual void SetLength(int len) = 0;
    // Sets the length too.
    virtual void SetBody(std::string_view buffer) = 0;
};

class NetMessage final : public INetMessage {
public:
    explicit NetMessage(std::string_view body = {}) { SetBody(body); }

    int GetLen() const override { return m_len; }
    std::string_view GetBody() const override { return m_Buffer; }
    void SetLength(int len) override { m_len = len; }
    void SetBody(std::string_view buffer) override {
        m_Buffer = buffer;
        m_len = static_cast<int>(buffer.size());
    }

private:
    int m_len = 0;
    std::string m_Buffer;
};

}  // namespace vorn
