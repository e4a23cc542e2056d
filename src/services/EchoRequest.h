#pragma once

namespace korv::services {

/// One echo in flight, polled once a frame: done once it has answered or failed.
class EchoRequest {
public:
    virtual ~EchoRequest() = default;
    virtual bool IsDone() const = 0;
    /// The round-trip time in milliseconds once done; negative when the echo failed.
    virtual int Time() const = 0;
};

}  // namespace korv::services
