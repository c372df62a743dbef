#pragma once

namespace qm {

/// Hears how a post to a social network ended.
class SocialControllerInterface {
public:
    virtual void authorizationFailed() = 0;
    virtual void postSuccess() = 0;
    virtual void postCanceled() = 0;
    virtual void postFailed() = 0;

protected:
    ~SocialControllerInterface() = default;
};

}  // namespace qm
