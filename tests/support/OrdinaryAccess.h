#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

/// While it lives, the calling thread, and every thread that it starts, is held to the rights of files and
/// folders as a player is, even where the tests run as root, who may otherwise write to a read-only file.
class OrdinaryAccess {
public:
    OrdinaryAccess() {
        if (!capabilities(SYS_capget, m_usual))
            throw std::runtime_error("cannot read the thread's capabilities");
        __user_cap_data_struct limited[_LINUX_CAPABILITY_U32S_3] = {};
        std::copy(std::begin(m_usual), std::end(m_usual), limited);
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            limited[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
        if (!capabilities(SYS_capset, limited))
            throw std::runtime_error("cannot give up the thread's capabilities");
    }
    ~OrdinaryAccess() { capabilities(SYS_capset, m_usual); }
    OrdinaryAccess(const OrdinaryAccess&) = delete;
    OrdinaryAccess& operator=(const OrdinaryAccess&) = delete;

private:
    static bool capabilities(long call, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(call, &header, data) == 0;
    }

    __user_cap_data_struct m_usual[_LINUX_CAPABILITY_U32S_3] = {};
};
